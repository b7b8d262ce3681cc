#pragma once

// Private to this library: no public header includes it.

#include "Platform/media/AudioBuffer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <expected>
#include <memory>
#include <span>

namespace vxm::ffmpeg {

/// Frees each kind of FFmpeg object in its own way.
struct Release {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFormatContext* container) const;
    void operator()(AVIOContext* io) const;
};

template <typename Object>
using Owned = std::unique_ptr<Object, Release>;

/// A seekable file in memory for FFmpeg to read or to write.
class MemoryFile {
public:
    /// Reads `contents`, which must outlive the file.
    explicit MemoryFile(std::span<const std::uint8_t> contents);

    /// Starts empty, for writing.
    MemoryFile();

    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    AVIOContext* io() const { return io_.get(); }
    std::vector<std::uint8_t> takeWritten();

private:
    void openIo(bool writing);

    static int read(void* self, std::uint8_t* destination, int count);
    static int write(void* self, std::uint8_t* source, int count);
    static std::int64_t seek(void* self, std::int64_t offset, int whence);

    std::vector<std::uint8_t> written_;
    std::span<const std::uint8_t> contents_;
    std::int64_t position_ = 0;
    Owned<AVIOContext> io_;
};

/// Keeps FFmpeg from printing: its failures reach the user as values.
void silenceLog();

/// The failure that an FFmpeg status code stands for.
std::unexpected<AudioFailure> failure(int status);

}  // namespace vxm::ffmpeg
