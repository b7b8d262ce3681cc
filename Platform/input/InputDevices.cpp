#include "Platform/input/InputDevices.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <utility>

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

/// The buttons of a full gamepad, which a frame reads through `HeldControls`.
enum Button : unsigned { dpadLeft, dpadRight, dpadDown, dpadUp, a, b, menu, leftShoulder, rightShoulder, count };

std::array<bool, Button::count> buttons(const ExtendedGamepad& pad)
{
    return {pad.dpad.left(), pad.dpad.right(), pad.dpad.down(),  pad.dpad.up(),    pad.buttonA,
            pad.buttonB,     pad.buttonMenu,   pad.leftShoulder, pad.rightShoulder};
}

/// The reported value while it agrees with what is read as held, else the value of a press.
float shownAxis(float reported, bool negative, bool positive)
{
    const bool agrees =
        negative == (reported < -DirectionPad::pressThreshold) && positive == (reported > DirectionPad::pressThreshold);
    return agrees ? reported : static_cast<float>(positive) - static_cast<float>(negative);
}

ExtendedGamepad shownGamepad(ExtendedGamepad pad, const HeldControls& held)
{
    const auto isHeld = [&](Button button) { return held.isHeld(button); };
    pad.dpad = {shownAxis(pad.dpad.x, isHeld(dpadLeft), isHeld(dpadRight)),
                shownAxis(pad.dpad.y, isHeld(dpadDown), isHeld(dpadUp))};
    pad.buttonA = isHeld(a);
    pad.buttonB = isHeld(b);
    pad.buttonMenu = isHeld(menu);
    pad.leftShoulder = isHeld(leftShoulder);
    pad.rightShoulder = isHeld(rightShoulder);
    return pad;
}

void record(HeldControls& held, const Controller& controller)
{
    const auto pressed = buttons(controller.extendedGamepad.value_or(ExtendedGamepad{}));
    for (unsigned button = 0; button < pressed.size(); ++button)
        held.set(button, pressed[button]);
}

}  // namespace

InputDevices& InputDevices::shared()
{
    static InputDevices devices;
    return devices;
}

const std::vector<Controller>& InputDevices::controllers() const
{
    refresh();
    return controllers_;
}

const Controller* InputDevices::currentController() const
{
    refresh();
    return useOrder_.empty() ? nullptr : &*std::ranges::find(controllers_, useOrder_.back(), &Controller::id);
}

const ExtendedGamepad* InputDevices::currentExtendedGamepad() const
{
    const Controller* controller = currentController();
    return controller && controller->extendedGamepad ? &*controller->extendedGamepad : nullptr;
}

void InputDevices::update(const Controller& controller)
{
    const auto known = std::ranges::find(connections_, controller.id,
                                         [](const Connection& connection) { return connection.reported.id; });
    if (known == connections_.end()) {
        connections_.push_back({controller, {}});
        record(connections_.back().buttons, controller);
        controllers_.push_back(controller);
        makeCurrent(controller.id);
    } else {
        if (wasUsed(known->reported, controller))
            makeCurrent(controller.id);
        known->reported = controller;
        record(known->buttons, controller);
    }
    refreshedFrame_.reset();
}

void InputDevices::disconnect(ControllerID id)
{
    std::erase_if(connections_, [id](const Connection& connection) { return connection.reported.id == id; });
    std::erase_if(controllers_, [id](const Controller& controller) { return controller.id == id; });
    std::erase(useOrder_, id);
}

void InputDevices::refresh() const
{
    if (std::exchange(refreshedFrame_, InputFrame::number()) == InputFrame::number())
        return;
    for (std::size_t index = 0; index < connections_.size(); ++index) {
        const auto& [reported, buttons] = connections_[index];
        Controller& shown = controllers_[index];
        shown = reported;
        if (reported.extendedGamepad)
            shown.extendedGamepad = shownGamepad(*reported.extendedGamepad, buttons);
    }
}

void InputDevices::makeCurrent(ControllerID id)
{
    std::erase(useOrder_, id);
    useOrder_.push_back(id);
}

}  // namespace vxm
