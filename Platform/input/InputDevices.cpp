#include "Platform/input/InputDevices.h"

#include <algorithm>
#include <bitset>

namespace vxm {
namespace {

/// What is decidedly held, so that a drifting stick does not count as use.
std::bitset<16> heldControls(const ExtendedGamepad& pad)
{
    std::bitset<16> held;
    for (const bool isHeld :
         {pad.dpad.left(), pad.dpad.right(), pad.dpad.up(), pad.dpad.down(), pad.leftThumbstick.left(),
          pad.leftThumbstick.right(), pad.leftThumbstick.up(), pad.leftThumbstick.down(), pad.buttonA, pad.buttonB,
          pad.buttonMenu, pad.leftShoulder, pad.rightShoulder, pad.leftTrigger > DirectionPad::pressThreshold,
          pad.rightTrigger > DirectionPad::pressThreshold}) {
        held <<= 1;
        held[0] = isHeld;
    }
    return held;
}

bool wasUsed(const Controller& before, const Controller& after)
{
    const auto heldBefore = heldControls(before.extendedGamepad.value_or(ExtendedGamepad{}));
    const auto heldAfter = heldControls(after.extendedGamepad.value_or(ExtendedGamepad{}));
    return (heldAfter & ~heldBefore).any() || before.microGamepad != after.microGamepad;
}

}  // namespace

InputDevices& InputDevices::shared()
{
    static InputDevices devices;
    return devices;
}

const Controller* InputDevices::currentController() const
{
    return useOrder_.empty() ? nullptr : &*std::ranges::find(controllers_, useOrder_.back(), &Controller::id);
}

const ExtendedGamepad* InputDevices::currentExtendedGamepad() const
{
    const Controller* controller = currentController();
    return controller && controller->extendedGamepad ? &*controller->extendedGamepad : nullptr;
}

void InputDevices::update(const Controller& controller)
{
    const auto known = std::ranges::find(controllers_, controller.id, &Controller::id);
    if (known == controllers_.end()) {
        controllers_.push_back(controller);
        makeCurrent(controller.id);
        return;
    }
    if (wasUsed(*known, controller))
        makeCurrent(controller.id);
    *known = controller;
}

void InputDevices::disconnect(ControllerID id)
{
    std::erase_if(controllers_, [id](const Controller& controller) { return controller.id == id; });
    std::erase(useOrder_, id);
}

void InputDevices::makeCurrent(ControllerID id)
{
    std::erase(useOrder_, id);
    useOrder_.push_back(id);
}

}  // namespace vxm
