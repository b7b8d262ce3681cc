#pragma once

#include <optional>

namespace vxm {

/// A stick or a cross of buttons. Both axes run from -1 to 1; right and up are positive.
struct DirectionPad {
    static constexpr float pressThreshold = 0.5F;

    float x = 0;
    float y = 0;

    bool left() const { return x < -pressThreshold; }
    bool right() const { return x > pressThreshold; }
    bool up() const { return y > pressThreshold; }
    bool down() const { return y < -pressThreshold; }

    bool operator==(const DirectionPad&) const = default;
};

/// The controls of a full gamepad. Triggers run from 0 to 1.
struct ExtendedGamepad {
    DirectionPad dpad{};
    DirectionPad leftThumbstick{};
    bool buttonA = false;
    bool buttonB = false;
    bool buttonMenu = false;
    bool leftShoulder = false;
    bool rightShoulder = false;
    float leftTrigger = 0;
    float rightTrigger = 0;

    bool operator==(const ExtendedGamepad&) const = default;
};

/// The controls of a remote. A directional one also has a four-way pad with a button in its centre.
struct MicroGamepad {
    DirectionPad dpad{};
    bool buttonA = false;
    bool buttonMenu = false;
    bool isDirectional = false;
    std::optional<DirectionPad> cardinalDpad{};
    std::optional<bool> centerButton{};

    bool operator==(const MicroGamepad&) const = default;
};

/// Not reused while the process lives, so a controller that is plugged in again has a new one.
using ControllerID = int;

/// The state of one connected game controller.
struct Controller {
    ControllerID id = 0;
    std::optional<ExtendedGamepad> extendedGamepad{};
    std::optional<MicroGamepad> microGamepad{};
    bool hasRumble = false;
};

}  // namespace vxm
