#include "Platform/media/M4aReader.h"

#include "Platform/media/Ffmpeg.h"
#include "Platform/media/Mp4EditList.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace vxm {
namespace {

using Outcome = std::expected<void, AudioFailure>;

constexpr int maximumSampleRate = 768'000;
constexpr int maximumChannelCount = 64;
constexpr std::int64_t maximumFrameCount = std::int64_t{1} << 48;

/// Packets overlap, so decoding starts this far before the first frame wanted.
constexpr std::int64_t preRollFrames = 4096;

/// Some encoders round a track's length up; a shortfall of less than a packet is heard as silence.
constexpr std::int64_t toleratedShortfall = 1024;

std::unexpected<AudioFailure> failure(std::string reason)
{
    return std::unexpected(AudioFailure{std::move(reason)});
}

template <typename Sample>
Sample load(const std::uint8_t* bytes)
{
    Sample sample;
    std::memcpy(&sample, bytes, sizeof sample);
    return sample;
}

float sampleValue(const std::uint8_t* bytes, AVSampleFormat packedFormat)
{
    switch (packedFormat) {
    case AV_SAMPLE_FMT_FLT: return load<float>(bytes);
    case AV_SAMPLE_FMT_DBL: return static_cast<float>(load<double>(bytes));
    case AV_SAMPLE_FMT_U8: return static_cast<float>(*bytes - 0x80) / 0x1p7f;
    case AV_SAMPLE_FMT_S16: return load<std::int16_t>(bytes) / 0x1p15f;
    case AV_SAMPLE_FMT_S32: return static_cast<float>(load<std::int32_t>(bytes)) / 0x1p31f;
    default: return 0;
    }
}

/// Copies frames of any sample format, planar or not, as interleaved floats.
void copyFrames(const AVFrame& source, std::int64_t first, std::int64_t count, float* destination)
{
    const auto format = static_cast<AVSampleFormat>(source.format);
    const AVSampleFormat packedFormat = av_get_packed_sample_fmt(format);
    const bool planar = av_sample_fmt_is_planar(format);
    const int channelCount = source.ch_layout.nb_channels;
    const int sampleSize = av_get_bytes_per_sample(format);
    const int stride = planar ? sampleSize : sampleSize * channelCount;
    for (int channel = 0; channel < channelCount; ++channel) {
        const std::uint8_t* samples = planar ? source.extended_data[channel] : source.data[0] + channel * sampleSize;
        for (std::int64_t frame = 0; frame < count; ++frame)
            destination[frame * channelCount + channel] = sampleValue(samples + (first + frame) * stride, packedFormat);
    }
}

}  // namespace

/// FFmpeg's demuxer and decoder for one file. It counts in media frames, which include the priming.
class M4aReader::Decoder {
public:
    explicit Decoder(Bytes bytes) : bytes_(std::move(bytes)), file_(bytes_.span()) {}

    Outcome open()
    {
        Outcome outcome = openContainer();
        if (outcome)
            outcome = openCodec();
        if (outcome)
            outcome = findFormat();
        if (outcome)
            outcome = findLength();
        return outcome;
    }

    const AudioInfo& info() const { return info_; }
    std::int64_t position() const { return position_; }

    void seek(std::int64_t frame)
    {
        position_ = std::clamp<std::int64_t>(frame, 0, info_.frameCount);
        mustSeek_ = true;
    }

    std::expected<std::int64_t, AudioFailure> read(std::span<float> samples)
    {
        const int channelCount = info_.format.channelCount;
        const std::int64_t start = position_;
        const std::int64_t end = std::min(start + std::ssize(samples) / channelCount, info_.frameCount);
        while (position_ < end) {
            float* destination = &samples[(position_ - start) * channelCount];
            const int status = decodeUpTo(priming_ + position_);
            if (status == AVERROR_EOF && info_.frameCount - position_ < toleratedShortfall) {
                std::fill_n(destination, (end - position_) * channelCount, 0.0f);
                position_ = end;
            } else if (status < 0) {
                mustSeek_ = true;
                return status == AVERROR_EOF ? failure("The audio data is cut short") : ffmpeg::failure(status);
            } else {
                const std::int64_t first = priming_ + position_ - blockStart_;
                const std::int64_t count = std::min(block_->nb_samples - first, end - position_);
                copyFrames(*block_, first, count, destination);
                position_ += count;
            }
        }
        return end - start;
    }

private:
    Outcome openContainer()
    {
        AVFormatContext* container = avformat_alloc_context();
        container->pb = file_.io();
        container->io_open = [](AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
            return AVERROR(EPERM);
        };
        AVDictionary* options = nullptr;
        av_dict_set(&options, "ignore_editlist", "1", 0);
        // The demuxer is named, never guessed: a playlist called .m4a would otherwise open other files.
        const int status = avformat_open_input(&container, nullptr, av_find_input_format("mp4"), &options);
        av_dict_free(&options);
        if (status < 0)
            return failure("The data is not a readable MPEG-4 file");
        container_.reset(container);

        for (AVStream* stream : std::span(container->streams, container->nb_streams)) {
            if (!stream_ && stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                stream_ = stream;
            else
                stream->discard = AVDISCARD_ALL;
        }
        if (!stream_)
            return failure("The file has no audio track");
        return {};
    }

    Outcome openCodec()
    {
        const AVCodec* codec = avcodec_find_decoder(stream_->codecpar->codec_id);
        if (!codec)
            return failure("The audio encoding is not supported");
        codec_.reset(avcodec_alloc_context3(codec));
        int status = avcodec_parameters_to_context(codec_.get(), stream_->codecpar);
        codec_->pkt_timebase = stream_->time_base;
        codec_->flags2 |= AV_CODEC_FLAG2_SKIP_MANUAL;
        if (status >= 0)
            status = avcodec_open2(codec_.get(), codec, nullptr);
        if (status < 0)
            return ffmpeg::failure(status);
        return {};
    }

    /// Only a decoded packet tells the true format: high-efficiency AAC doubles the rate that its header gives.
    Outcome findFormat()
    {
        info_.format =
            decodeBlock() >= 0 ? blockFormat() : AudioFormat{codec_->sample_rate, codec_->ch_layout.nb_channels};
        const auto [sampleRate, channelCount] = info_.format;
        if (sampleRate < 1 || sampleRate > maximumSampleRate || channelCount < 1 || channelCount > maximumChannelCount)
            return failure("The audio format is not supported");
        return {};
    }

    Outcome findLength()
    {
        const std::int64_t mediaFrames = stream_->duration > 0 ? framesIn(stream_->duration) : 0;
        if (mediaFrames < 0 || mediaFrames > maximumFrameCount)
            return failure("The audio track's length is not valid");

        std::int64_t playedFrames = mediaFrames;
        if (const auto edit = findMp4Edit(bytes_.span(), static_cast<std::uint32_t>(stream_->id))) {
            priming_ = std::clamp<std::int64_t>(framesIn(edit->mediaStart), 0, mediaFrames);
            // An edit's duration is rounded to the movie's ticks, so it counts only when it cuts off more than one.
            const int rate = info_.format.sampleRate;
            const std::int64_t editFrames = av_rescale(edit->duration, rate, edit->movieTimeScale);
            if (editFrames > 0 && editFrames < mediaFrames - priming_ - (rate - 1) / edit->movieTimeScale)
                playedFrames = editFrames;
        }
        if (const AVDictionaryEntry* gapless = av_dict_get(container_->metadata, "iTunSMPB", nullptr, 0)) {
            // Files without an edit list give priming, padding and length in this tag.
            unsigned priming = 0;
            unsigned long long length = 0;
            const bool complete = std::sscanf(gapless->value, "%*x %8x %*x %15llx", &priming, &length) == 2;
            if (complete && priming_ == 0 && length > 0 && priming < mediaFrames) {
                priming_ = priming;
                playedFrames = static_cast<std::int64_t>(length);
            }
        }
        info_.frameCount = std::min(playedFrames, mediaFrames - priming_);
        return {};
    }

    AVRational frameDuration() const { return {1, info_.format.sampleRate}; }
    std::int64_t framesIn(std::int64_t ticks) const { return av_rescale_q(ticks, stream_->time_base, frameDuration()); }
    AudioFormat blockFormat() const { return {block_->sample_rate, block_->ch_layout.nb_channels}; }

    /// Leaves in `block_` the decoded packet that holds a media frame.
    int decodeUpTo(std::int64_t mediaFrame)
    {
        if (mustSeek_) {
            if (const int status = restartBefore(mediaFrame); status < 0)
                return status;
        }
        while (mediaFrame >= blockStart_ + block_->nb_samples) {
            blockStart_ += block_->nb_samples;
            if (const int status = decodeBlock(); status < 0)
                return status;
        }
        return blockFormat() == info_.format ? 0 : AVERROR_INPUT_CHANGED;
    }

    int restartBefore(std::int64_t mediaFrame)
    {
        const std::int64_t earlier = std::max<std::int64_t>(mediaFrame - preRollFrames, 0);
        const std::int64_t time = av_rescale_q(earlier, frameDuration(), stream_->time_base);
        avcodec_flush_buffers(codec_.get());
        int status = av_seek_frame(container_.get(), stream_->index, time, AVSEEK_FLAG_BACKWARD);
        if (status >= 0)
            status = decodeBlock();
        if (status < 0)
            return status;
        blockStart_ = framesIn(block_->pts);
        if (blockStart_ < 0 || blockStart_ > mediaFrame)
            return AVERROR_INVALIDDATA;
        mustSeek_ = false;
        return 0;
    }

    int decodeBlock()
    {
        int status = avcodec_receive_frame(codec_.get(), block_.get());
        while (status == AVERROR(EAGAIN)) {
            status = sendPacket();
            if (status >= 0)
                status = avcodec_receive_frame(codec_.get(), block_.get());
            else if (status == AVERROR(EAGAIN))
                return AVERROR_INVALIDDATA;
        }
        return status;
    }

    int sendPacket()
    {
        int status = av_read_frame(container_.get(), packet_.get());
        if (status == AVERROR_EOF)
            return avcodec_send_packet(codec_.get(), nullptr);
        if (status >= 0 && packet_->stream_index == stream_->index)
            status = avcodec_send_packet(codec_.get(), packet_.get());
        av_packet_unref(packet_.get());
        return status;
    }

    Bytes bytes_;
    ffmpeg::MemoryFile file_;
    ffmpeg::Owned<AVFormatContext> container_;
    ffmpeg::Owned<AVCodecContext> codec_;
    ffmpeg::Owned<AVPacket> packet_{av_packet_alloc()};
    ffmpeg::Owned<AVFrame> block_{av_frame_alloc()};
    AVStream* stream_ = nullptr;
    AudioInfo info_;
    std::int64_t priming_ = 0;
    std::int64_t blockStart_ = 0;
    std::int64_t position_ = 0;
    bool mustSeek_ = true;
};

std::expected<M4aReader, AudioFailure> M4aReader::open(Bytes m4a)
{
    auto decoder = std::make_unique<Decoder>(std::move(m4a));
    if (Outcome opened = decoder->open(); !opened)
        return std::unexpected(std::move(opened.error()));
    return M4aReader(std::move(decoder));
}

M4aReader::M4aReader(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {}

M4aReader::M4aReader(M4aReader&&) noexcept = default;
M4aReader& M4aReader::operator=(M4aReader&&) noexcept = default;
M4aReader::~M4aReader() = default;

const AudioInfo& M4aReader::info() const
{
    return decoder_->info();
}

std::int64_t M4aReader::position() const
{
    return decoder_->position();
}

void M4aReader::seek(std::int64_t frame)
{
    decoder_->seek(frame);
}

std::expected<std::int64_t, AudioFailure> M4aReader::read(std::span<float> samples)
{
    return decoder_->read(samples);
}

}  // namespace vxm
