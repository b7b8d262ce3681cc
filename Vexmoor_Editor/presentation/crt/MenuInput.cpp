#include "Vexmoor_Editor/presentation/crt/MenuInput.h"

#include "Platform/base/Fatal.h"
#include "Platform/input/InputDevices.h"

namespace vxm {
namespace {

MenuInput directions(const DirectionPad& pad)
{
    return {.up = pad.up(), .down = pad.down(), .left = pad.left(), .right = pad.right()};
}

MenuInput read(const PressedKeys& keys)
{
    using enum PresentationKey;
    return {.up = keys.contains(w) || keys.contains(upArrow),
            .down = keys.contains(s) || keys.contains(downArrow),
            .left = keys.contains(a) || keys.contains(leftArrow),
            .right = keys.contains(d) || keys.contains(rightArrow),
            .select = keys.contains(space) || keys.contains(returnOrEnter),
            .cancel = keys.contains(escape)};
}

MenuInput read(const KeyboardState& keyboard)
{
    using enum PhysicalKey;
    return {.up = keyboard.isPressed(w) || keyboard.isPressed(upArrow),
            .down = keyboard.isPressed(s) || keyboard.isPressed(downArrow),
            .left = keyboard.isPressed(a) || keyboard.isPressed(leftArrow),
            .right = keyboard.isPressed(d) || keyboard.isPressed(rightArrow),
            .select = keyboard.isPressed(spacebar) || keyboard.isPressed(returnOrEnter),
            .cancel = keyboard.isPressed(escape)};
}

MenuInput read(const Controller& controller, const MenuInputOptions& options)
{
    if (const auto& gamepad = controller.extendedGamepad) {
        const MenuInput stick = options.readsThumbstick ? directions(gamepad->leftThumbstick) : MenuInput{};
        const MenuInput buttons{.select = gamepad->buttonA,
                                .cancel = gamepad->buttonMenu || (options.buttonBCancels && gamepad->buttonB)};
        return directions(gamepad->dpad) | stick | buttons;
    }
    if (const auto remote = directionalGamepadControls(controller))
        return directions(remote->pad) | MenuInput{.select = remote->confirm, .cancel = remote->menu};
    return {};
}

}  // namespace

void PressedKeys::receive(const std::optional<PresentationKeyEvent>& event)
{
    if (!event)
        clear();
    else
        held_.set(static_cast<unsigned>(event->key), event->isDown);
}

MenuInput MenuInput::operator|(const MenuInput& other) const
{
    return ~(~*this & ~other);
}

MenuInput MenuInput::operator&(const MenuInput& other) const
{
    return {up && other.up,       down && other.down,     left && other.left,
            right && other.right, select && other.select, cancel && other.cancel};
}

MenuInput MenuInput::operator~() const
{
    return {!up, !down, !left, !right, !select, !cancel};
}

std::optional<DirectionalGamepadControls> directionalGamepadControls(const Controller& controller)
{
    const auto& remote = controller.microGamepad;
    if (controller.extendedGamepad || !remote)
        return std::nullopt;
    if (!remote->isDirectional)
        return DirectionalGamepadControls{remote->dpad, remote->buttonA, remote->buttonMenu};

    if (!remote->cardinalDpad)
        fatal("Directional gamepad has no cardinal directional pad");
    if (!remote->centerButton)
        fatal("Directional gamepad has no center button");
    return DirectionalGamepadControls{*remote->cardinalDpad, *remote->centerButton, remote->buttonMenu};
}

MenuInput heldMenuInput(const PressedKeys& keys, const MenuInputOptions& options)
{
    const InputDevices& devices = InputDevices::shared();
    MenuInput input = read(keys);
    if (options.readsKeyboardState)
        input = input | read(devices.keyboard());
    for (const Controller& controller : devices.controllers()) {
        if (options.readsEveryController || &controller == devices.currentController())
            input = input | read(controller, options);
    }
    return input & options.controls;
}

MenuInput MenuInputSampler::poll(const MenuInput& held, const MenuInput& arming)
{
    const MenuInput pressed = isArmed_ ? held & ~previous_ : MenuInput{};
    isArmed_ = isArmed_ || !(held & arming).any();
    previous_ = held;
    return pressed;
}

void MenuInputSampler::disarm()
{
    isArmed_ = false;
    previous_ = {};
}

void MenuInputSampler::arm(const MenuInput& alreadyHeld)
{
    isArmed_ = true;
    previous_ = alreadyHeld;
}

}  // namespace vxm
