#pragma once

#include "Platform/input/Controller.h"

#include <SDL.h>

namespace vxm::test {

/// A gamepad that exists only in software, for as long as the object does. A `ControllerHub` must exist.
class VirtualPad {
public:
    VirtualPad()
    {
        SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                            .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            .naxes = SDL_CONTROLLER_AXIS_MAX,
                                            .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                            .userdata = this};
        description.Rumble = [](void* pad, Uint16 heavy, Uint16) {
            static_cast<VirtualPad*>(pad)->heavyMotor = heavy;
            return 0;
        };
        index_ = SDL_JoystickAttachVirtualEx(&description);
        joystick = SDL_JoystickOpen(index_);
    }

    ~VirtualPad()
    {
        SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(index_);
    }

    ControllerID id() const { return SDL_JoystickInstanceID(joystick); }

    SDL_Joystick* joystick;
    Uint16 heavyMotor = 0;

private:
    int index_;
};

}  // namespace vxm::test
