#pragma once

#include "Platform/base/Geometry.h"

#include <optional>

namespace vxm {

class InputDevices;
class PressedKeys;

/// What the player asks of the tank in one frame.
struct DriveInput {
    /// From -1 (backward) to 1 (forward).
    double driveAxis = 0;
    /// From -1 (clockwise) to 1 (counter-clockwise).
    double turnAxis = 0;
    /// A unit vector to steer towards, in place of both axes. Only the performance harness sets it.
    std::optional<Vector> stickDirection{};
    double stickMagnitude = 0;
    bool stickReverse = false;
    /// True even while the held controls cancel out.
    bool movementHeld = false;
    bool fireHeld = false;

    bool hasMovement() const { return driveAxis != 0 || turnAxis != 0 || (stickDirection && stickMagnitude > 0); }
    bool operator==(const DriveInput&) const = default;
};

/// The sum of the view's keys, the keyboard and the current controller.
DriveInput readDriveInput(const PressedKeys& keys, const InputDevices& devices);
DriveInput microGamepadDriveInput(float x, float y, bool fire);
/// Stops the process unless the input is consistent.
DriveInput validatedPerformanceDriveInput(const DriveInput& input);

/// Keeps a control that was held through an interruption from acting until it has been let go.
class ReleaseLatches {
public:
    /// Latches whatever is held when input next counts.
    void engage() { awaitingMovementRelease_ = awaitingFireRelease_ = true; }
    /// Latches exactly what is held in this input.
    void hold(const DriveInput& input);
    DriveInput filter(DriveInput input);

private:
    bool awaitingMovementRelease_ = true;
    bool awaitingFireRelease_ = true;
};

}  // namespace vxm
