#include "Platform/media/Resampler.h"

#include "Platform/media/Ffmpeg.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <algorithm>

namespace vxm {

void Resampler::Release::operator()(SwrContext* context) const
{
    swr_free(&context);
}

std::expected<Resampler, AudioFailure> Resampler::make(AudioFormat input, AudioFormat output)
{
    ffmpeg::silenceLog();
    AVChannelLayout inputLayout;
    AVChannelLayout outputLayout;
    av_channel_layout_default(&inputLayout, input.channelCount);
    av_channel_layout_default(&outputLayout, output.channelCount);

    SwrContext* allocated = nullptr;
    int status = swr_alloc_set_opts2(&allocated, &outputLayout, AV_SAMPLE_FMT_FLT, output.sampleRate, &inputLayout,
                                     AV_SAMPLE_FMT_FLT, input.sampleRate, 0, nullptr);
    std::unique_ptr<SwrContext, Release> context(allocated);
    if (status >= 0 && input.channelCount == 1) {
        const std::vector<double> fullLevel(output.channelCount, 1.0);
        status = swr_set_matrix(context.get(), fullLevel.data(), 1);
    }
    if (status >= 0)
        status = swr_init(context.get());
    if (status < 0)
        return ffmpeg::failure(status);
    return Resampler(input, output, std::move(context));
}

Resampler::Resampler(AudioFormat input, AudioFormat output, std::unique_ptr<SwrContext, Release> context)
    : input_(input), output_(output), context_(std::move(context))
{
}

void Resampler::convert(std::span<const float> input, std::vector<float>& output)
{
    if (!input.empty())
        run(input.data(), static_cast<int>(std::ssize(input) / input_.channelCount), output);
}

void Resampler::finish(std::vector<float>& output)
{
    run(nullptr, 0, output);
}

void Resampler::reset()
{
    swr_init(context_.get());
}

void Resampler::run(const float* input, int frameCount, std::vector<float>& output)
{
    const int capacity = std::max(swr_get_out_samples(context_.get(), frameCount), 0);
    const std::size_t filled = output.size();
    output.resize(filled + static_cast<std::size_t>(capacity) * output_.channelCount);

    auto* destination = reinterpret_cast<std::uint8_t*>(output.data() + filled);
    auto* source = reinterpret_cast<const std::uint8_t*>(input);
    const int produced = swr_convert(context_.get(), &destination, capacity, input ? &source : nullptr, frameCount);
    output.resize(filled + static_cast<std::size_t>(std::max(produced, 0)) * output_.channelCount);
}

std::expected<AudioBuffer, AudioFailure> resampled(const AudioBuffer& sound, AudioFormat format)
{
    auto resampler = Resampler::make(sound.format, format);
    if (!resampler)
        return std::unexpected(resampler.error());
    AudioBuffer result{format, {}};
    resampler->convert(sound.samples, result.samples);
    resampler->finish(result.samples);
    return result;
}

}  // namespace vxm
