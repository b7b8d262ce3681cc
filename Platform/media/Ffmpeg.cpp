#include "Platform/media/Ffmpeg.h"

#include "Platform/base/Fatal.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace vxm::ffmpeg {

void Release::operator()(AVFormatContext* container) const
{
    if (container->iformat)
        avformat_close_input(&container);
    else
        avformat_free_context(container);
}

void Release::operator()(AVIOContext* io) const
{
    av_freep(&io->buffer);
    avio_context_free(&io);
}

MemoryFile::MemoryFile(std::span<const std::uint8_t> contents) : contents_(contents)
{
    openIo(false);
}

MemoryFile::MemoryFile()
{
    openIo(true);
}

void MemoryFile::openIo(bool writing)
{
    constexpr int bufferSize = 16 * 1024;
    silenceLog();
    auto* buffer = static_cast<unsigned char*>(av_malloc(bufferSize));
    io_.reset(avio_alloc_context(buffer, bufferSize, writing, this, read, write, seek));
    require(buffer && io_, "Out of memory for an audio file");
}

std::vector<std::uint8_t> MemoryFile::takeWritten()
{
    avio_flush(io_.get());
    contents_ = {};
    return std::move(written_);
}

int MemoryFile::read(void* self, std::uint8_t* destination, int count)
{
    auto& file = *static_cast<MemoryFile*>(self);
    const auto available = std::min<std::int64_t>(count, std::ssize(file.contents_) - file.position_);
    if (available <= 0)
        return AVERROR_EOF;
    std::copy_n(file.contents_.begin() + file.position_, available, destination);
    file.position_ += available;
    return static_cast<int>(available);
}

int MemoryFile::write(void* self, std::uint8_t* source, int count)
{
    auto& file = *static_cast<MemoryFile*>(self);
    file.written_.resize(std::max(std::ssize(file.written_), file.position_ + count));
    std::copy_n(source, count, file.written_.begin() + file.position_);
    file.contents_ = file.written_;
    file.position_ += count;
    return count;
}

std::int64_t MemoryFile::seek(void* self, std::int64_t offset, int whence)
{
    // FFmpeg's buffering turns relative seeks into absolute ones, and asks for the size instead of seeking to the end.
    auto& file = *static_cast<MemoryFile*>(self);
    if (whence == AVSEEK_SIZE)
        return std::ssize(file.contents_);
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0)
        return AVERROR(EINVAL);
    file.position_ = offset;
    return offset;
}

void silenceLog()
{
    static std::once_flag once;
    std::call_once(once, av_log_set_level, AV_LOG_QUIET);
}

std::unexpected<AudioFailure> failure(int status)
{
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(status, text.data(), text.size());
    return std::unexpected(AudioFailure{text.data()});
}

}  // namespace vxm::ffmpeg
