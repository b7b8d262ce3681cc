#pragma once

#include "Platform/audio/MixFormat.h"

#include <optional>

namespace vxm {

/// A gain that is either steady or on a straight line between two frames.
class GainRamp {
public:
    explicit GainRamp(float gain = 1) : before_(gain), from_(gain), to_(gain) {}

    /// Ends any ramp.
    void set(float gain) { *this = GainRamp(gain); }
    /// Holds the gain that it has at `now` until `start`. Without `from`, the line begins at that gain too.
    void schedule(Frames now, Frames start, Frames length, std::optional<float> from, float to);

    float at(Frames frame) const
    {
        if (frame < start_)
            return before_;
        if (frame - start_ >= length_)
            return to_;
        return from_ + (to_ - from_) * (static_cast<float>(frame - start_) / static_cast<float>(length_));
    }

private:
    float before_;
    float from_;
    float to_;
    Frames start_ = 0;
    Frames length_ = 0;
};

}  // namespace vxm
