#pragma once

#include "Platform/media/AudioBuffer.h"

#include <expected>
#include <memory>
#include <span>

struct SwrContext;

namespace vxm {

/// Converts a continuous sound to another rate and channel count. Mono reaches every channel at its full level.
class Resampler {
public:
    static std::expected<Resampler, AudioFailure> make(AudioFormat input, AudioFormat output);

    /// Appends to `output` what `input` yields; the filter holds a few frames back until more arrive.
    void convert(std::span<const float> input, std::vector<float>& output);

    /// Appends the frames held back, at the end of the sound.
    void finish(std::vector<float>& output);

    /// Forgets everything heard so far.
    void reset();

private:
    struct Release {
        void operator()(SwrContext* context) const;
    };

    Resampler(AudioFormat input, AudioFormat output, std::unique_ptr<SwrContext, Release> context);

    void run(const float* input, int frameCount, std::vector<float>& output);

    AudioFormat input_;
    AudioFormat output_;
    std::unique_ptr<SwrContext, Release> context_;
};

/// A whole sound in another format.
std::expected<AudioBuffer, AudioFailure> resampled(const AudioBuffer& sound, AudioFormat format);

}  // namespace vxm
