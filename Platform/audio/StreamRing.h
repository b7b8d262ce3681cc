#pragma once

#include "Platform/audio/MixFormat.h"
#include "Platform/media/AudioStream.h"

#include <atomic>
#include <span>

namespace vxm {

/// The next second of a stream, decoded by one thread and heard by another. Frames are addressed by the position of a
/// playhead, so a stream that is decoded late loses some sound but never falls out of step.
class StreamRing {
public:
    static constexpr Frames capacity = mixFormat.sampleRate;

    /// The stream's next frame belongs at position `first`.
    StreamRing(AudioStream stream, Frames first);

    /// For the decoding thread. A stream that fails is logged and ends there.
    void refill(Frames playhead);
    /// For the decoding thread: whether the playhead has passed the stream's end.
    bool isOver(Frames playhead) const { return hasEnded_ && playhead >= end_.load(std::memory_order_relaxed); }

    /// For the rendering thread: adds the frames from `playhead` on, each at its own gain.
    void addTo(std::span<float> output, std::span<const float> gains, Frames playhead) const;

private:
    AudioStream stream_;
    bool hasEnded_ = false;
    std::vector<float> samples_;
    const Frames first_;
    std::atomic<Frames> end_;
};

}  // namespace vxm
