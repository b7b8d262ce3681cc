#pragma once

#include "Platform/audio/Mixer.h"

#include <optional>

namespace vxm {

/// Moves the gain of one bus of the soundtrack along a straight line, to the frame. Used on the mixer's control
/// thread only; the mixer carries each change to the rendering thread, which applies it from the given frame on.
class MixerGainRamper {
public:
    MixerGainRamper(Mixer& mixer, Mixer::Bus bus) : mixer_(mixer), bus_(bus) {}

    /// A line from `start` (without it, from the gain that the bus has reached) to `end`, over `duration` seconds,
    /// beginning `delay` seconds after the last frame rendered. It replaces any earlier ramp.
    void scheduleRamp(float end, std::optional<float> start, double duration, double delay);
    /// The same, beginning at frame `first` of the mixer's clock.
    void scheduleRamp(float end, std::optional<float> start, double duration, Frames first);
    /// Cancels any ramp.
    void setGainImmediately(float gain);

private:
    Mixer& mixer_;
    Mixer::Bus bus_;
};

}  // namespace vxm
