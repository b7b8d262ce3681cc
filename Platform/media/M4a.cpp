#include "Platform/media/M4a.h"

#include "Platform/base/Fatal.h"
#include "Platform/media/Ffmpeg.h"
#include "Platform/media/M4aReader.h"

#include <algorithm>

namespace vxm {
namespace {

/// Enough for the encoder's rate control to settle before a loop starts.
constexpr int loopMarginBlocks = 12;

void check(int status)
{
    if (status < 0)
        fatal("Sound could not be encoded: " + ffmpeg::failure(status).error().reason);
}

/// Encodes one sound into an M4A file in memory.
class M4aWriter {
public:
    M4aWriter(const AudioBuffer& sound, const M4aEncoding& encoding) : sound_(sound), encoding_(encoding)
    {
        openCodec();
        openContainer();
    }

    Bytes write()
    {
        // A loop's extra sound is kept out of the track: the edit list skips the lead-in, and packets past the end
        // are dropped.
        const std::int64_t margin = encoding_.loops ? loopMarginBlocks * codec_->frame_size : 0;
        const std::int64_t end = sound_.frameCount() + margin;
        for (std::int64_t start = -margin; start < end; start += codec_->frame_size)
            encode(makeBlock(start, std::min<std::int64_t>(codec_->frame_size, end - start)).get());
        encode(nullptr);
        check(av_write_trailer(container_.get()));
        return Bytes(file_.takeWritten());
    }

private:
    void openCodec()
    {
        const AVCodec* aac = avcodec_find_encoder_by_name("aac");
        require(aac != nullptr, "FFmpeg has no AAC encoder");
        codec_.reset(avcodec_alloc_context3(aac));
        codec_->sample_fmt = AV_SAMPLE_FMT_FLTP;
        codec_->sample_rate = sound_.format.sampleRate;
        codec_->time_base = {1, sound_.format.sampleRate};
        codec_->bit_rate = std::int64_t{encoding_.bitsPerSecondPerChannel} * sound_.format.channelCount;
        codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
        av_channel_layout_default(&codec_->ch_layout, sound_.format.channelCount);

        // Substituted noise comes from the decoder's running generator, so it would differ after every seek.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "aac_pns", "0", 0);
        if (encoding_.quick) {
            av_dict_set(&options, "aac_coder", "fast", 0);
            av_dict_set(&options, "aac_is", "0", 0);
            av_dict_set(&options, "aac_tns", "0", 0);
        }
        check(avcodec_open2(codec_.get(), aac, &options));
        av_dict_free(&options);
    }

    void openContainer()
    {
        AVFormatContext* container = nullptr;
        check(avformat_alloc_output_context2(&container, nullptr, "ipod", nullptr));
        container_.reset(container);
        container->pb = file_.io();
        container->flags |= AVFMT_FLAG_BITEXACT;

        AVStream* stream = avformat_new_stream(container, nullptr);
        stream->time_base = codec_->time_base;
        check(avcodec_parameters_from_context(stream->codecpar, codec_.get()));

        AVDictionary* options = nullptr;
        av_dict_set_int(&options, "movie_timescale", sound_.format.sampleRate, 0);
        check(avformat_write_header(container, &options));
        av_dict_free(&options);
    }

    /// Frames before the start and after the end wrap round.
    ffmpeg::Owned<AVFrame> makeBlock(std::int64_t start, std::int64_t frameCount) const
    {
        ffmpeg::Owned<AVFrame> block(av_frame_alloc());
        block->format = codec_->sample_fmt;
        block->nb_samples = static_cast<int>(frameCount);
        block->pts = start;
        check(av_channel_layout_copy(&block->ch_layout, &codec_->ch_layout));
        check(av_frame_get_buffer(block.get(), 0));

        const int channelCount = sound_.format.channelCount;
        const std::int64_t length = sound_.frameCount();
        for (int channel = 0; channel < channelCount; ++channel) {
            auto* plane = reinterpret_cast<float*>(block->extended_data[channel]);
            for (std::int64_t frame = 0; frame < frameCount; ++frame)
                plane[frame] = sound_.samples[((start + frame) % length + length) % length * channelCount + channel];
        }
        return block;
    }

    /// A null block flushes the encoder.
    void encode(const AVFrame* block)
    {
        check(avcodec_send_frame(codec_.get(), block));
        const ffmpeg::Owned<AVPacket> packet(av_packet_alloc());
        while (avcodec_receive_packet(codec_.get(), packet.get()) >= 0) {
            packet->duration = std::min(packet->duration, sound_.frameCount() - packet->pts);
            if (packet->duration > 0)
                check(av_write_frame(container_.get(), packet.get()));
        }
    }

    const AudioBuffer& sound_;
    M4aEncoding encoding_;
    ffmpeg::MemoryFile file_;
    ffmpeg::Owned<AVCodecContext> codec_;
    ffmpeg::Owned<AVFormatContext> container_;
};

}  // namespace

std::expected<AudioInfo, AudioFailure> inspectM4a(const Bytes& m4a)
{
    const auto reader = M4aReader::open(m4a);
    if (!reader)
        return std::unexpected(reader.error());
    return reader->info();
}

std::expected<AudioBuffer, AudioFailure> decodeM4a(const Bytes& m4a)
{
    auto reader = M4aReader::open(m4a);
    if (!reader)
        return std::unexpected(reader.error());

    // The buffer grows as sound arrives, because a damaged header can claim any length.
    constexpr std::int64_t framesPerStep = 1 << 18;
    const auto [format, frameCount] = reader->info();
    AudioBuffer sound{format, {}};
    while (reader->position() < frameCount) {
        const std::size_t filled = sound.samples.size();
        sound.samples.resize(filled + std::min(framesPerStep, frameCount - reader->position()) * format.channelCount);
        if (const auto read = reader->read(std::span(sound.samples).subspan(filled)); !read)
            return std::unexpected(read.error());
    }
    sound.samples.shrink_to_fit();
    return sound;
}

Bytes encodeM4a(const AudioBuffer& sound, const M4aEncoding& encoding)
{
    require(sound.frameCount() > 0, "Only a sound with frames can be encoded");
    return M4aWriter(sound, encoding).write();
}

}  // namespace vxm
