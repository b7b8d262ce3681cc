#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/media/AudioBuffer.h"

#include <expected>

namespace vxm {

/// The format and exact length of an M4A file, without decoding more than its first packet.
std::expected<AudioInfo, AudioFailure> inspectM4a(const Bytes& m4a);

/// Decodes a whole file in its own format. Long files are better read through `AudioStream`.
std::expected<AudioBuffer, AudioFailure> decodeM4a(const Bytes& m4a);

struct M4aEncoding {
    /// Generous, because FFmpeg's encoder roughens pure tones at lower rates.
    int bitsPerSecondPerChannel = 128'000;

    /// Lets the encoder hear the end before the start and the start after the end, so the seam does not click.
    bool loops = false;

    /// Three times as fast, and truer to a sharp attack at the very start, but rougher on a lone pure tone.
    bool quick = false;
};

/// Encodes at least one frame as AAC, at a rate that AAC supports. The file has exactly the buffer's length, and the
/// same sound always gives the same bytes.
Bytes encodeM4a(const AudioBuffer& sound, const M4aEncoding& encoding = {});

}  // namespace vxm
