#pragma once

#include "Platform/input/Controller.h"

#include <map>
#include <memory>

namespace vxm {

class InputDevices;

/// Talks to the game controllers that are plugged in. On a machine without controller support it finds none.
/// Main thread only.
class ControllerHub {
public:
    explicit ControllerHub(InputDevices& devices);
    ~ControllerHub();

    /// The hub that feeds `InputDevices::shared()`.
    static ControllerHub& shared();

    /// Notices controllers that came or went, and copies the state of each to the devices. Call it once a frame.
    void poll();

    /// Runs the heavy and the light motor at strengths from 0 to 1, in place of any earlier rumble.
    /// False when the controller is gone or cannot rumble.
    bool rumble(ControllerID id, float heavy, float light, double seconds);
    void stopRumble(ControllerID id) { rumble(id, 0, 0, 0); }

private:
    class Connection;

    void openNewControllers();

    InputDevices& devices_;
    bool isAvailable_;
    std::map<ControllerID, std::unique_ptr<Connection>> connections_;
};

}  // namespace vxm
