#include "Platform/input/ControllerHub.h"
#include "Platform/input/InputDevices.h"
#include "tests/support/VirtualPad.h"

#include <gtest/gtest.h>

namespace vxm {
namespace {

using test::VirtualPad;

struct ControllerHubTest : testing::Test {
    InputDevices devices;
    ControllerHub hub{devices};
};

TEST_F(ControllerHubTest, ReadsControlsWithUpPositiveAndRumbles)
{
    VirtualPad pad;
    hub.poll();
    SDL_JoystickSetVirtualButton(pad.joystick, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualButton(pad.joystick, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    hub.poll();

    ASSERT_TRUE(devices.currentExtendedGamepad());
    EXPECT_EQ(*devices.currentExtendedGamepad(),
              (ExtendedGamepad{.dpad = {0, 1}, .leftThumbstick = {0, 1}, .buttonMenu = true, .rightTrigger = 1}));
    EXPECT_TRUE(hub.rumble(pad.id(), 1, 0, 0.1));
    EXPECT_EQ(pad.heavyMotor, SDL_MAX_UINT16);
    hub.stopRumble(pad.id());
    EXPECT_EQ(pad.heavyMotor, 0);
}

TEST_F(ControllerHubTest, TheLastUsedIsCurrentUntilItIsUnplugged)
{
    VirtualPad first;
    hub.poll();
    std::optional<VirtualPad> second(std::in_place);
    hub.poll();
    EXPECT_EQ(devices.currentController()->id, second->id());

    SDL_JoystickSetVirtualAxis(first.joystick, SDL_CONTROLLER_AXIS_LEFTX, 2000);
    hub.poll();
    EXPECT_EQ(devices.currentController()->id, second->id()) << "a drifting stick is no use";
    for (const VirtualPad* pad : {&first, &*second}) {
        SDL_JoystickSetVirtualButton(pad->joystick, SDL_CONTROLLER_BUTTON_A, 1);
        hub.poll();
        EXPECT_EQ(devices.currentController()->id, pad->id());
    }

    const ControllerID gone = second->id();
    second.reset();
    hub.poll();
    EXPECT_EQ(devices.currentController()->id, first.id());
    EXPECT_FALSE(hub.rumble(gone, 1, 1, 0.1));
}

TEST_F(ControllerHubTest, ButtonsPressedAndLetGoBetweenTwoFramesReadAsHeldForOne)
{
    VirtualPad pad;
    hub.poll();
    for (const auto button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}) {
        SDL_JoystickSetVirtualButton(pad.joystick, button, 1);
        SDL_JoystickUpdate();  // as a device reports the press before the release
        SDL_JoystickSetVirtualButton(pad.joystick, button, 0);
    }
    SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    hub.poll();
    const ExtendedGamepad tapped{.dpad = {1, 0}, .buttonA = true, .rightTrigger = 1};
    EXPECT_EQ(*devices.currentExtendedGamepad(), tapped);
    hub.poll();
    EXPECT_EQ(*devices.currentExtendedGamepad(), tapped) << "until the frame ends";

    InputFrame::finish();
    EXPECT_EQ(*devices.currentExtendedGamepad(), ExtendedGamepad{.rightTrigger = 1});
}

}  // namespace
}  // namespace vxm
