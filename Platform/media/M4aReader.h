#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/media/AudioBuffer.h"

#include <expected>
#include <memory>
#include <span>

namespace vxm {

/// Decodes an M4A file piece by piece, in its own format. Frame 0 is the first frame after the encoder's priming.
class M4aReader {
public:
    static std::expected<M4aReader, AudioFailure> open(Bytes m4a);

    M4aReader(M4aReader&&) noexcept;
    M4aReader& operator=(M4aReader&&) noexcept;
    ~M4aReader();

    const AudioInfo& info() const;

    /// The frame that the next read starts with.
    std::int64_t position() const;

    /// Moves to exactly this frame, which is clamped to the file. The work is done by the next read.
    void seek(std::int64_t frame);

    /// Fills `samples` with whole frames and returns their number, which is smaller only at the end of the file.
    std::expected<std::int64_t, AudioFailure> read(std::span<float> samples);

private:
    class Decoder;

    explicit M4aReader(std::unique_ptr<Decoder> decoder);

    std::unique_ptr<Decoder> decoder_;
};

}  // namespace vxm
