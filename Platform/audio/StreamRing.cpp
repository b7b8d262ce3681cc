#include "Platform/audio/StreamRing.h"

#include "Platform/base/Log.h"

#include <algorithm>

namespace vxm {
namespace {

constexpr Log log("Audio");
constexpr int channels = mixFormat.channelCount;
/// The first frames are published long before the whole ring is decoded.
constexpr Frames framesPerRead = 4096;

}  // namespace

StreamRing::StreamRing(AudioStream stream, Frames first)
    : stream_(std::move(stream)), samples_(capacity * channels), first_(first), end_(first)
{
}

void StreamRing::refill(Frames playhead)
{
    Frames end = end_.load(std::memory_order_relaxed);
    while (!hasEnded_ && end < playhead + capacity) {
        const Frames slot = end % capacity;
        const Frames wanted = std::min({playhead + capacity - end, capacity - slot, framesPerRead});
        const auto read = stream_.read(std::span(samples_).subspan(slot * channels, wanted * channels));
        if (!read)
            log.error("A stream fell silent because it could not be read: {}", read.error().reason);
        hasEnded_ = read.value_or(0) < wanted;
        end += read.value_or(0);
        end_.store(end, std::memory_order_release);
    }
}

void StreamRing::addTo(std::span<float> output, std::span<const float> gains, Frames playhead) const
{
    const Frames end = std::min(end_.load(std::memory_order_acquire), playhead + std::ssize(gains));
    for (Frames position = std::max(playhead, first_); position < end; ++position) {
        const Frames frame = position - playhead;
        const Frames slot = position % capacity;
        for (int channel = 0; channel < channels; ++channel)
            output[frame * channels + channel] += samples_[slot * channels + channel] * gains[frame];
    }
}

}  // namespace vxm
