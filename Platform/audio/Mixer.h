#pragma once

#include "Platform/audio/GainRamp.h"
#include "Platform/audio/Mailbox.h"
#include "Platform/audio/StreamRing.h"

#include <array>
#include <list>
#include <memory>
#include <utility>

namespace vxm {

/// Mixes streams and clips through a tree of buses, in `mixFormat`.
///
/// One thread controls it and one calls `render`, which never allocates, locks or decodes. Changes take effect, in
/// order, before the next frame that is rendered. All streams follow one playhead, so they start, pause and stay
/// together.
class Mixer {
public:
    enum class Bus : std::size_t { main };
    static constexpr std::size_t maximumBusCount = 16;

    Mixer();

    /// The number of frames rendered so far, which is the clock that starts and ramps go by.
    Frames now() const { return now_.load(std::memory_order_relaxed); }

    Bus addBus(Bus parent, float gain);
    /// Ends any ramp.
    void setGain(Bus bus, float gain);
    /// Replaces any ramp. Without `from`, the line begins at the gain that the bus has reached.
    void rampGain(Bus bus, Frames start, Frames length, std::optional<float> from, float to);

    /// Gives a bus its one stream, whose next frame is heard when the playhead is at `position`.
    void setStream(Bus bus, AudioStream stream, Frames position);
    void removeStream(Bus bus);
    /// Also true for a bus without a stream.
    bool isStreamOver(Bus bus) const;
    /// Lets the playhead run on from where it is, beginning at frame `start` of the clock.
    void startStreams(Frames start);
    void pauseStreams();
    /// Removes all streams, and leaves the playhead paused at 0.
    void resetStreams();
    Frames playhead() const { return playhead_->position.load(std::memory_order_acquire); }
    /// Decodes ahead, which must happen several times a second.
    void refill();

    /// Plays a sound in `mixFormat` once. Any number can play at a time.
    void playClip(Bus bus, std::shared_ptr<const AudioBuffer> sound, float gain);
    void stopClips();

    /// Overwrites `output` with the next frames, limited to full scale.
    void render(std::span<float> output);

private:
    static constexpr Frames blockLength = 256;

    struct Playhead {
        std::atomic<Frames> position = 0;
    };

    /// A voice of the pool, which belongs to the rendering thread while it is busy.
    struct Clip {
        std::shared_ptr<const AudioBuffer> sound;
        Bus bus = Bus::main;
        float gain = 1;
        Frames position = 0;
        Clip* next = nullptr;
        std::atomic<bool> isBusy = false;
    };

    struct LiveBus {
        Bus parent = Bus::main;
        GainRamp gain;
        const StreamRing* stream = nullptr;
        /// For each frame of the block, with the gains of the buses above multiplied in.
        std::array<float, blockLength> gains{};
    };

    /// What only the rendering thread touches.
    struct Live {
        std::array<LiveBus, maximumBusCount> buses;
        std::size_t busCount = 1;
        Playhead* playhead = nullptr;
        std::optional<Frames> streamStart;
        Clip* clips = nullptr;
    };

    void replaceStream(Bus bus, std::shared_ptr<StreamRing> stream);
    LiveBus& live(Bus bus) { return live_.buses[std::to_underlying(bus)]; }
    void computeGains(Frames length);
    void addStreams(std::span<float> block, Frames length);
    void addClips(std::span<float> block, Frames length);
    /// Unlinks the clip that `link` points at and returns it to the pool.
    static void release(Clip*& link);

    std::size_t busCount_ = 1;
    std::array<std::shared_ptr<StreamRing>, maximumBusCount> streams_;
    std::shared_ptr<Playhead> playhead_;
    std::list<Clip> clips_;

    Mailbox mailbox_;
    std::atomic<Frames> now_ = 0;
    Live live_;
};

}  // namespace vxm
