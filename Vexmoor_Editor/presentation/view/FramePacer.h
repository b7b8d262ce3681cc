#pragma once

namespace vxm {

/// Keeps frames on a beat of sixty a second with a timer of whole milliseconds, where the display does not pace them.
class FramePacer {
public:
    static constexpr double frameInterval = 1.0 / 60;

    /// At the start of each frame. Small errors of the timer even out; a frame that is far early or late starts the
    /// beat afresh.
    void frameBegan(double now);
    /// Once the frame is on the screen: how long to wait for the next one. The wait ends at the beat or just before
    /// it, never after.
    int millisecondsToNextFrame(double now) const;

private:
    double nextFrameTime_ = 0;
};

}  // namespace vxm
