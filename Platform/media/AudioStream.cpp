#include "Platform/media/AudioStream.h"

#include <algorithm>

namespace vxm {
namespace {

constexpr std::size_t framesPerStep = 2048;

}

std::expected<AudioStream, AudioFailure> AudioStream::open(Bytes m4a, AudioFormat output, Repeat repeat)
{
    auto reader = M4aReader::open(std::move(m4a));
    if (!reader)
        return std::unexpected(reader.error());
    auto resampler = Resampler::make(reader->info().format, output);
    if (!resampler)
        return std::unexpected(resampler.error());
    const bool hasFrames = reader->info().frameCount > 0;
    return AudioStream(std::move(*reader), std::move(*resampler), output, hasFrames ? repeat : Repeat::once);
}

AudioStream::AudioStream(M4aReader reader, Resampler resampler, AudioFormat output, Repeat repeat)
    : reader_(std::move(reader)),
      resampler_(std::move(resampler)),
      output_(output),
      repeat_(repeat),
      decoded_(framesPerStep * source().format.channelCount)
{
}

void AudioStream::seek(std::int64_t sourceFrame)
{
    reader_.seek(repeat_ == Repeat::forever ? sourceFrame % source().frameCount : sourceFrame);
    resampler_.reset();
    converted_.clear();
    ended_ = false;
}

std::expected<std::int64_t, AudioFailure> AudioStream::read(std::span<float> samples)
{
    while (converted_.size() < samples.size() && !ended_) {
        if (const auto converted = convertMore(); !converted)
            return std::unexpected(converted.error());
    }
    const std::int64_t frameCount = std::min(std::ssize(converted_), std::ssize(samples)) / output_.channelCount;
    const auto end = converted_.begin() + frameCount * output_.channelCount;
    std::copy(converted_.begin(), end, samples.begin());
    converted_.erase(converted_.begin(), end);
    return frameCount;
}

std::expected<void, AudioFailure> AudioStream::convertMore()
{
    const auto frameCount = reader_.read(decoded_);
    if (!frameCount)
        return std::unexpected(frameCount.error());

    // The resampler runs on across the seam, so a loop is one unbroken sound to it.
    if (*frameCount > 0) {
        resampler_.convert(std::span(decoded_).first(*frameCount * source().format.channelCount), converted_);
    } else if (repeat_ == Repeat::forever) {
        reader_.seek(0);
    } else {
        resampler_.finish(converted_);
        ended_ = true;
    }
    return {};
}

}  // namespace vxm
