#pragma once

#include "Platform/media/M4aReader.h"
#include "Platform/media/Resampler.h"

namespace vxm {

/// An M4A file as a source of frames in a chosen format, played once or as a gapless loop.
/// Reading decodes and allocates, so it belongs on a worker thread and never in a device's callback.
class AudioStream {
public:
    enum class Repeat { once, forever };

    static std::expected<AudioStream, AudioFailure> open(Bytes m4a, AudioFormat output, Repeat repeat);

    /// The file's own format and length.
    const AudioInfo& source() const { return reader_.info(); }

    /// Continues from exactly this frame of the file, counted at the file's own rate; a loop wraps it round.
    void seek(std::int64_t sourceFrame);

    /// Fills `samples` with whole output frames and returns their number, which is smaller only at the sound's end.
    std::expected<std::int64_t, AudioFailure> read(std::span<float> samples);

private:
    AudioStream(M4aReader reader, Resampler resampler, AudioFormat output, Repeat repeat);

    std::expected<void, AudioFailure> convertMore();

    M4aReader reader_;
    Resampler resampler_;
    AudioFormat output_;
    Repeat repeat_;
    std::vector<float> decoded_;
    std::vector<float> converted_;
    bool ended_ = false;
};

}  // namespace vxm
