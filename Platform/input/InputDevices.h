#pragma once

#include "Platform/input/Controller.h"
#include "Platform/input/KeyboardState.h"

#include <vector>

namespace vxm {

/// The keyboard and the controllers as they were last seen, for scenes to read. Main thread only.
class InputDevices {
public:
    /// The machine's devices: the focused scene view feeds the keyboard, `ControllerHub` the controllers.
    static InputDevices& shared();

    KeyboardState& keyboard() { return keyboard_; }
    const KeyboardState& keyboard() const { return keyboard_; }

    /// In the order in which they were connected.
    const std::vector<Controller>& controllers() const { return controllers_; }
    /// The controller that was connected or used last, or null. Valid until the next change.
    const Controller* currentController() const;
    /// That controller's full gamepad, or null.
    const ExtendedGamepad* currentExtendedGamepad() const;

    /// Records a controller's state, and connects it if it is new.
    void update(const Controller& controller);
    void disconnect(ControllerID id);

private:
    void makeCurrent(ControllerID id);

    KeyboardState keyboard_;
    std::vector<Controller> controllers_;
    std::vector<ControllerID> useOrder_;
};

}  // namespace vxm
