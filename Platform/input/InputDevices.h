#pragma once

#include "Platform/input/Controller.h"
#include "Platform/input/HeldControls.h"
#include "Platform/input/KeyboardState.h"

#include <optional>
#include <vector>

namespace vxm {

/// The keyboard and the controllers as they were last seen, for scenes to read. A frame reads the buttons of a full
/// gamepad, its cross among them, as `HeldControls` says, so that a press between two frames is not lost; sticks and
/// triggers read as last reported. Main thread only.
class InputDevices {
public:
    /// The machine's devices: the focused scene view feeds the keyboard, `ControllerHub` the controllers.
    static InputDevices& shared();

    KeyboardState& keyboard() { return keyboard_; }
    const KeyboardState& keyboard() const { return keyboard_; }

    /// In the order in which they were connected.
    const std::vector<Controller>& controllers() const;
    /// The controller that was connected or used last, or null. Valid until the next change.
    const Controller* currentController() const;
    /// That controller's full gamepad, or null.
    const ExtendedGamepad* currentExtendedGamepad() const;

    /// Records a controller's state, and connects it if it is new. Each state between two frames counts.
    void update(const Controller& controller);
    void disconnect(ControllerID id);

private:
    struct Connection {
        Controller reported;
        HeldControls buttons;
    };

    void makeCurrent(ControllerID id);
    /// Brings the controllers as a frame reads them up to date.
    void refresh() const;

    KeyboardState keyboard_;
    std::vector<Connection> connections_;
    std::vector<ControllerID> useOrder_;
    mutable std::vector<Controller> controllers_;
    mutable std::optional<std::uint64_t> refreshedFrame_;
};

}  // namespace vxm
