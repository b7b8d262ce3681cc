#pragma once

#include <cstdint>

namespace vxm {

/// Counts the frames in which the scenes read their controls. Main thread only.
class InputFrame {
public:
    static std::uint64_t number();
    /// The scenes have read this frame's controls. The frame driver calls it once a frame, after the scenes' update.
    static void finish();
};

/// Which of up to 32 controls are held, as a frame reads them. A press that begins and ends between two frames reads
/// as held for the one frame after it began, and a release followed by a new press reads as released for one frame,
/// so that a reader that compares each frame with the one before sees every press, however short the press or however
/// long the frame. Two presses between the same two frames count as one. Main thread only.
class HeldControls {
public:
    HeldControls() : frame_(InputFrame::number()) {}

    bool isHeld(unsigned control) const { return (shown() >> control & 1U) != 0; }
    bool any() const { return shown() != 0; }

    void set(unsigned control, bool isHeld);
    /// At once, taking back the presses that this frame has not read yet.
    void releaseAll();

private:
    std::uint32_t shown() const;
    /// Settles the frames that ended since the last call.
    void catchUp() const;

    mutable std::uint64_t frame_;
    /// As the device reports it now.
    mutable std::uint32_t down_ = 0;
    /// As the last finished frame read it.
    mutable std::uint32_t read_ = 0;
    /// Pressed since that frame.
    mutable std::uint32_t pressed_ = 0;
};

}  // namespace vxm
