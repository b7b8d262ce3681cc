#include "Platform/input/ControllerHub.h"

#include "Platform/input/InputDevices.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace vxm {
namespace {

bool startControllerSupport()
{
    // The windows and the signals are the application's, not the library's.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return false;
    // States are polled. The presses and releases are queued too, so that one that comes and goes between two polls
    // still counts; the controllers' buttons are only queued while the joysticks' are.
    SDL_JoystickEventState(SDL_ENABLE);
    SDL_GameControllerEventState(SDL_IGNORE);
    SDL_EventState(SDL_CONTROLLERBUTTONDOWN, SDL_ENABLE);
    SDL_EventState(SDL_CONTROLLERBUTTONUP, SDL_ENABLE);
    return true;
}

/// Takes the controllers' presses and releases since the last call, in order, and drops the joysticks' events.
std::vector<SDL_ControllerButtonEvent> takeButtonEvents()
{
    std::vector<SDL_ControllerButtonEvent> taken;
    std::array<SDL_Event, 64> events{};
    int count = 0;
    while ((count = SDL_PeepEvents(events.data(), events.size(), SDL_GETEVENT, SDL_CONTROLLERBUTTONDOWN,
                                   SDL_CONTROLLERBUTTONUP)) > 0) {
        for (const SDL_Event& event : std::span(events).first(static_cast<std::size_t>(count)))
            taken.push_back(event.cbutton);
    }
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_FINGERDOWN - 1);
    return taken;
}

float pressedAxis(float value, float direction, bool isPressed)
{
    if (isPressed)
        return direction;
    return value * direction > 0 ? 0 : value;
}

/// The controls after one press or release; false for a button that the gamepad does not read.
bool apply(ExtendedGamepad& pad, const SDL_ControllerButtonEvent& event)
{
    const bool isPressed = event.state == SDL_PRESSED;
    switch (event.button) {
    case SDL_CONTROLLER_BUTTON_A: pad.buttonA = isPressed; break;
    case SDL_CONTROLLER_BUTTON_B: pad.buttonB = isPressed; break;
    case SDL_CONTROLLER_BUTTON_START: pad.buttonMenu = isPressed; break;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: pad.leftShoulder = isPressed; break;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: pad.rightShoulder = isPressed; break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pad.dpad.x = pressedAxis(pad.dpad.x, -1, isPressed); break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pad.dpad.x = pressedAxis(pad.dpad.x, 1, isPressed); break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pad.dpad.y = pressedAxis(pad.dpad.y, -1, isPressed); break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: pad.dpad.y = pressedAxis(pad.dpad.y, 1, isPressed); break;
    default: return false;
    }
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

    /// What was last passed on.
    ExtendedGamepad reported{};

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
    for (const SDL_ControllerButtonEvent& event : takeButtonEvents()) {
        const auto found = connections_.find(event.which);
        if (found == connections_.end() || !apply(found->second->reported, event))
            continue;
        const Connection& connection = *found->second;
        devices_.update({.id = found->first,
                         .extendedGamepad = connection.reported,
                         .hasRumble = SDL_GameControllerHasRumble(connection.device()) == SDL_TRUE});
    }
    for (auto entry = connections_.begin(); entry != connections_.end();) {
        const auto& [id, connection] = *entry;
        if (!SDL_GameControllerGetAttached(connection->device())) {
            devices_.disconnect(id);
            entry = connections_.erase(entry);
            continue;
        }
        connection->reported = connection->read();
        devices_.update({.id = id,
                         .extendedGamepad = connection->reported,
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
