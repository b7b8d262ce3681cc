#include "Platform/input/HeldControls.h"

#include <algorithm>

namespace vxm {
namespace {

std::uint64_t currentFrame = 0;

/// What a frame reads: a control that it read as held last time shows a release and a new press as released; one
/// that it read as released shows any press as held.
std::uint32_t shownControls(std::uint32_t down, std::uint32_t read, std::uint32_t pressed)
{
    return (read & down & ~pressed) | (~read & (down | pressed));
}

}  // namespace

std::uint64_t InputFrame::number()
{
    return currentFrame;
}

void InputFrame::finish()
{
    ++currentFrame;
}

void HeldControls::set(unsigned control, bool isHeld)
{
    catchUp();
    const std::uint32_t bit = 1U << control;
    if (isHeld && (down_ & bit) == 0)
        pressed_ |= bit;
    down_ = isHeld ? down_ | bit : down_ & ~bit;
}

void HeldControls::releaseAll()
{
    catchUp();
    down_ = pressed_ = 0;
}

std::uint32_t HeldControls::shown() const
{
    catchUp();
    return shownControls(down_, read_, pressed_);
}

void HeldControls::catchUp() const
{
    // Three frames settle any history: a release shown, the press after it, then the device's state.
    const std::uint64_t now = InputFrame::number();
    for (std::uint64_t frames = std::min<std::uint64_t>(now - frame_, 3); frames > 0; --frames) {
        const std::uint32_t shown = shownControls(down_, read_, pressed_);
        // A press that a shown release holds back is shown in the next frame.
        pressed_ &= read_;
        read_ = shown;
    }
    frame_ = now;
}

}  // namespace vxm
