#include "Vexmoor_Editor/runtime/gameplay/player/DriveInput.h"

#include "Platform/base/Fatal.h"
#include "Platform/input/InputDevices.h"
#include "Vexmoor_Editor/presentation/crt/MenuInput.h"

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

/// Single precision, as the devices report it: a stick at exactly this value is at rest.
constexpr float drivePadDeadZone = 0.2F;
constexpr float triggerThreshold = 0.05F;
constexpr double stickNormalizationTolerance = 0.0001;

double axis(bool positive, bool negative)
{
    return static_cast<double>(positive) - static_cast<double>(negative);
}

/// Linear from the edge of the dead zone to full deflection.
double shaped(float value)
{
    const double excess = static_cast<double>(std::abs(value)) - drivePadDeadZone;
    return excess > 0 ? std::copysign(std::min(excess / (1.0 - drivePadDeadZone), 1.0), value) : 0;
}

double throttle(bool shoulder, float trigger)
{
    if (shoulder)
        return 1;
    return trigger > triggerThreshold ? trigger : 0;
}

DriveInput keyboardDriveInput(const PressedKeys& keys, const KeyboardState& keyboard)
{
    using Key = PresentationKey;
    const auto held = [&](Key key, PhysicalKey place) { return keys.contains(key) || keyboard.isPressed(place); };
    const bool forward = held(Key::w, PhysicalKey::w) || held(Key::upArrow, PhysicalKey::upArrow);
    const bool backward = held(Key::s, PhysicalKey::s) || held(Key::downArrow, PhysicalKey::downArrow);
    const bool left = held(Key::a, PhysicalKey::a) || held(Key::leftArrow, PhysicalKey::leftArrow);
    const bool right = held(Key::d, PhysicalKey::d) || held(Key::rightArrow, PhysicalKey::rightArrow);
    return {.driveAxis = axis(forward, backward),
            .turnAxis = axis(left, right),
            .movementHeld = forward || backward || left || right,
            .fireHeld = held(Key::space, PhysicalKey::spacebar)};
}

DriveInput extendedGamepadDriveInput(const ExtendedGamepad& gamepad)
{
    const double forward = throttle(gamepad.rightShoulder, gamepad.rightTrigger);
    const double reverse = throttle(gamepad.leftShoulder, gamepad.leftTrigger);
    const double stick = shaped(gamepad.leftThumbstick.x);
    return {.driveAxis = forward - reverse,
            .turnAxis = axis(gamepad.dpad.left(), gamepad.dpad.right()) - stick,
            .movementHeld = forward > 0 || reverse > 0 || gamepad.dpad.left() || gamepad.dpad.right() || stick != 0,
            .fireHeld = gamepad.buttonA};
}

DriveInput controllerDriveInput(const Controller* controller)
{
    if (!controller)
        return {};
    if (controller->extendedGamepad)
        return extendedGamepadDriveInput(*controller->extendedGamepad);
    if (const auto controls = directionalGamepadControls(*controller))
        return microGamepadDriveInput(controls->pad.x, controls->pad.y, controls->confirm);
    return {};
}

}  // namespace

DriveInput readDriveInput(const PressedKeys& keys, const InputDevices& devices)
{
    const DriveInput keyboard = keyboardDriveInput(keys, devices.keyboard());
    const DriveInput controller = controllerDriveInput(devices.currentController());
    return {.driveAxis = std::clamp(keyboard.driveAxis + controller.driveAxis, -1.0, 1.0),
            .turnAxis = std::clamp(keyboard.turnAxis + controller.turnAxis, -1.0, 1.0),
            .movementHeld = keyboard.movementHeld || controller.movementHeld,
            .fireHeld = keyboard.fireHeld || controller.fireHeld};
}

DriveInput microGamepadDriveInput(float x, float y, bool fire)
{
    require(std::isfinite(x) && std::isfinite(y), "Micro gamepad input axes must be finite");
    DriveInput input{.driveAxis = shaped(y), .turnAxis = -shaped(x), .fireHeld = fire};
    input.movementHeld = input.hasMovement();
    return input;
}

DriveInput validatedPerformanceDriveInput(const DriveInput& input)
{
    require(std::abs(input.driveAxis) <= 1, "Performance drive input axis must be finite and normalized");
    require(std::abs(input.turnAxis) <= 1, "Performance turn input axis must be finite and normalized");
    require(input.stickMagnitude >= 0 && input.stickMagnitude <= 1,
            "Performance stick magnitude must be finite and normalized");
    if (input.stickDirection) {
        require(input.stickDirection->isFinite(), "Performance stick direction must be finite");
        require(std::abs(input.stickDirection->length() - 1) <= stickNormalizationTolerance,
                "Performance stick direction must be normalized");
    } else {
        require(input.stickMagnitude == 0 && !input.stickReverse, "Performance stick state requires a direction");
    }
    require(input.movementHeld == (input.driveAxis != 0 || input.turnAxis != 0 || input.stickDirection),
            "Performance movement-held state must match normalized drive input");
    return input;
}

void ReleaseLatches::hold(const DriveInput& input)
{
    awaitingMovementRelease_ = input.movementHeld;
    awaitingFireRelease_ = input.fireHeld;
}

DriveInput ReleaseLatches::filter(DriveInput input)
{
    awaitingMovementRelease_ = awaitingMovementRelease_ && input.movementHeld;
    awaitingFireRelease_ = awaitingFireRelease_ && input.fireHeld;
    if (awaitingMovementRelease_)
        input = {.fireHeld = input.fireHeld};
    if (awaitingFireRelease_)
        input.fireHeld = false;
    return input;
}

}  // namespace vxm
