#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vxm {

/// The rate and width of decoded sound, whose samples are always 32-bit floats.
struct AudioFormat {
    int sampleRate = 0;
    int channelCount = 0;

    bool operator==(const AudioFormat&) const = default;
};

/// What an audio file holds. The length leaves out the encoder's priming and padding.
struct AudioInfo {
    AudioFormat format;
    std::int64_t frameCount = 0;

    bool operator==(const AudioInfo&) const = default;
};

/// Decoded sound; a frame is one sample of each channel, side by side.
struct AudioBuffer {
    AudioFormat format;
    std::vector<float> samples;

    std::int64_t frameCount() const { return format.channelCount > 0 ? std::ssize(samples) / format.channelCount : 0; }
};

/// Why sound could not be read, in words for the user.
struct AudioFailure {
    std::string reason;
};

}  // namespace vxm
