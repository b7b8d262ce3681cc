#pragma once

#include "Platform/input/HeldControls.h"

namespace vxm {

/// A key by its place on the keyboard, named after what a US layout prints there.
enum class PhysicalKey { w, a, s, d, upArrow, downArrow, leftArrow, rightArrow, spacebar, returnOrEnter, escape };

/// Which keys are physically held, whatever the layout and whoever receives the key events. A frame reads a key as
/// `HeldControls` says, so no press between two frames goes unseen.
class KeyboardState {
public:
    bool isPressed(PhysicalKey key) const { return held_.isHeld(static_cast<unsigned>(key)); }
    void setPressed(PhysicalKey key, bool isPressed) { held_.set(static_cast<unsigned>(key), isPressed); }
    void releaseAll() { held_.releaseAll(); }

private:
    HeldControls held_;
};

}  // namespace vxm
