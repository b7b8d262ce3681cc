#include "Platform/input/ControllerHub.h"

#include "Platform/input/InputDevices.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

bool startControllerSupport()
{
    // The windows and the signals are the application's, not the library's.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return false;
    // States are polled; nothing would ever drain a queue of events.
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_GameControllerEventState(SDL_IGNORE);
    return true;
}

Uint16 motorStrength(float strength)
{
    return static_cast<Uint16>(std::lround(std::clamp(strength, 0.0F, 1.0F) * SDL_MAX_UINT16));
}

}  // namespace

/// One opened controller.
class ControllerHub::Connection {
public:
    explicit Connection(SDL_GameController* device) : device_(device, SDL_GameControllerClose) {}

    SDL_GameController* device() const { return device_.get(); }

    ExtendedGamepad read() const
    {
        return {.dpad = {axis(SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
                         axis(SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_UP)},
                .leftThumbstick = {axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)},
                .buttonA = isPressed(SDL_CONTROLLER_BUTTON_A),
                .buttonB = isPressed(SDL_CONTROLLER_BUTTON_B),
                .buttonMenu = isPressed(SDL_CONTROLLER_BUTTON_START),
                .leftShoulder = isPressed(SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
                .rightShoulder = isPressed(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
                .leftTrigger = axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT),
                .rightTrigger = axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)};
    }

private:
    bool isPressed(SDL_GameControllerButton button) const { return SDL_GameControllerGetButton(device(), button) != 0; }

    float axis(SDL_GameControllerAxis axis) const
    {
        return std::max(static_cast<float>(SDL_GameControllerGetAxis(device(), axis)) / SDL_JOYSTICK_AXIS_MAX, -1.0F);
    }

    float axis(SDL_GameControllerButton negative, SDL_GameControllerButton positive) const
    {
        return static_cast<float>(isPressed(positive)) - static_cast<float>(isPressed(negative));
    }

    std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> device_;
};

ControllerHub::ControllerHub(InputDevices& devices) : devices_(devices), isAvailable_(startControllerSupport()) {}

ControllerHub::~ControllerHub()
{
    for (const auto& [id, connection] : connections_)
        devices_.disconnect(id);
    connections_.clear();
    if (isAvailable_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

ControllerHub& ControllerHub::shared()
{
    static ControllerHub hub(InputDevices::shared());
    return hub;
}

void ControllerHub::poll()
{
    if (!isAvailable_)
        return;
    SDL_GameControllerUpdate();
    openNewControllers();
    for (auto entry = connections_.begin(); entry != connections_.end();) {
        const auto& [id, connection] = *entry;
        if (!SDL_GameControllerGetAttached(connection->device())) {
            devices_.disconnect(id);
            entry = connections_.erase(entry);
            continue;
        }
        devices_.update({.id = id,
                         .extendedGamepad = connection->read(),
                         .hasRumble = SDL_GameControllerHasRumble(connection->device()) == SDL_TRUE});
        ++entry;
    }
}

bool ControllerHub::rumble(ControllerID id, float heavy, float light, double seconds)
{
    const auto found = connections_.find(id);
    if (found == connections_.end())
        return false;
    // A length of zero would mean without end.
    const auto milliseconds = static_cast<Uint32>(std::max(std::lround(seconds * 1000), 1L));
    SDL_GameController* device = found->second->device();
    return SDL_GameControllerRumble(device, motorStrength(heavy), motorStrength(light), milliseconds) == 0;
}

void ControllerHub::openNewControllers()
{
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        const ControllerID id = SDL_JoystickGetDeviceInstanceID(index);
        if (connections_.contains(id) || !SDL_IsGameController(index))
            continue;
        if (SDL_GameController* device = SDL_GameControllerOpen(index))
            connections_.emplace(id, std::make_unique<Connection>(device));
    }
}

}  // namespace vxm
