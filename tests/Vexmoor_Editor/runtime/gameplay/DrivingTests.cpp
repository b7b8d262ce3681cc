#include "Platform/input/ControllerHub.h"
#include "Platform/input/InputDevices.h"
#include "Vexmoor_Editor/runtime/overlay/GameOverlayScene.h"
#include "tests/Vexmoor_Editor/runtime/gameplay/DrawnGame.h"
#include "tests/support/VirtualPad.h"

#include <gmock/gmock.h>

namespace vxm::test {
namespace {

using Key = PresentationKey;

GameplayStage openField()
{
    std::vector<std::string_view> rows(40, "...............");
    rows[0] = "E..............";
    rows[25] = ".......S.......";
    return drawnGame(rows);
}

TEST(DriveInputTest, SumsAndShapesTheDevices)
{
    struct Case {
        std::vector<PhysicalKey> keys;
        Controller controller;
        double drive;
        double turn;
        bool isHeld;
    };
    const auto pad = [](const ExtendedGamepad& controls) { return Controller{.extendedGamepad = controls}; };
    const auto remote = [](DirectionPad dpad) { return Controller{.microGamepad = MicroGamepad{.dpad = dpad}}; };
    const std::vector<Case> cases{
        {{PhysicalKey::w, PhysicalKey::downArrow}, {}, 0, 0, true},
        {{PhysicalKey::w, PhysicalKey::a}, pad({.rightTrigger = 1}), 1, 1, true},
        {{}, pad({.leftThumbstick = {0.2F, 1}, .rightTrigger = 0.04F}), 0, 0, false},
        {{}, pad({.leftThumbstick = {0.6F, 0}, .rightTrigger = 0.5F}), 0.5, -0.5, true},
        {{}, pad({.dpad = {-1, 0}, .leftShoulder = true}), -1, 1, true},
        {{}, remote({0, 1}), 1, 0, true},
        {{}, remote({1, 0}), 0, -1, true},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(&expected - cases.data());
        InputDevices devices;
        devices.update(expected.controller);
        for (const PhysicalKey key : expected.keys)
            devices.keyboard().setPressed(key, true);

        const DriveInput input = readDriveInput({}, devices);
        EXPECT_NEAR(input.driveAxis, expected.drive, 1e-6);
        EXPECT_NEAR(input.turnAxis, expected.turn, 1e-6);
        EXPECT_EQ(input.movementHeld, expected.isHeld);
    }
}

TEST(DrivingTest, TheTankAssemblesAndTheClockWaitsForAFreshPress)
{
    GameplayStage game = openField();
    const Node& particles = *game.scene->overlayScene()->playerTankTransitionPresentationContainer();
    game.hold(Key::w);
    game.run(0.9);
    EXPECT_EQ(game.tank().sprite()->alpha(), 0);
    EXPECT_TRUE(particles.children().empty());

    game.run(0.6);
    EXPECT_EQ(game.tank().sprite()->alpha(), 0);
    EXPECT_EQ(particles.children().size(), game.session->campaign()->gameplayAssets.tankPixels.size());

    game.run(0.55);
    EXPECT_EQ(game.tank().sprite()->alpha(), 1);
    EXPECT_TRUE(particles.children().empty());

    game.run(1);
    EXPECT_FALSE(game.play().attempt().hasStarted()) << "the key was held through the assembly";
    game.hold(Key::w, false);
    game.hold(Key::w);
    game.run(1);
    EXPECT_NEAR(game.scene->attemptElapsedTime(), 1, 0.02);
}

TEST(DrivingTest, DrivesAndTurnsAtTheConfiguredRatesWithTheCameraOnTheTank)
{
    GameplayStage game = openField();
    game.start();
    const auto travelInOneSecond = [&](Key key) {
        game.hold(key);
        game.run(0.5);
        const Point from = game.tank().position();
        game.run(1);
        const Vector travel = game.tank().position() - from;
        game.hold(key, false);
        return travel.dy;
    };
    EXPECT_NEAR(travelInOneSecond(Key::w), 72, 0.01);
    EXPECT_NEAR(travelInOneSecond(Key::s), -48, 0.01);

    game.input().keyDown(Key::d);
    game.run(0.5);
    EXPECT_NEAR(game.tank().heading(), 0, 1e-6);
    const Point tank = game.tank().position();
    EXPECT_EQ(game.scene->exactGameplayCameraTranslation(), (Point{-tank.x, -tank.y}));
}

TEST(DrivingTest, SlidesAlongAWall)
{
    GameplayStage game = drawnGame({"############", "S...........", "...........E"});
    game.assemble();
    game.drive([&] { return game.towards(game.tank().position() + Vector{1, 1}); });
    game.run(1);
    const Point from = game.tank().position();
    game.run(2);
    EXPECT_NEAR(game.tank().position().x - from.x, 2 * 72 * std::sqrt(0.5), 0.5);
    EXPECT_NEAR(game.tank().position().y, from.y, 0.1);
}

TEST(DrivingTest, HoldingFireSpendsTheEnergyAtTheFireInterval)
{
    GameplayStage game = openField();
    game.assemble();
    game.input().keyDown(Key::space);
    std::vector<int> shotFrames;
    for (int frame = 0; frame < 300; ++frame) {
        game.step();
        if (game.session->audio->sounds.size() > shotFrames.size())
            shotFrames.push_back(frame);
    }
    EXPECT_THAT(shotFrames, testing::ElementsAre(0, 24, 48, 72, 96));
    EXPECT_EQ(game.play().hudState().energy, 0);
    EXPECT_TRUE(game.bullets().empty());
}

TEST(DrivingTest, FirePressedShorterThanAFrameFiresOnce)
{
    GameplayStage game = openField();
    game.start();
    game.tapBetweenFrames({Key::space});
    game.run(1);
    EXPECT_EQ(game.play().hudState().energy, 4);
}

TEST(DrivingTest, ABulletFiredOverTheEdgeDoesNotLive)
{
    GameplayStage game = drawnGame({"S..", "..E"});
    game.start();
    game.hold(Key::w);
    game.run(0.5);
    game.tap(Key::space);
    EXPECT_EQ(game.play().hudState().energy, 4);
    EXPECT_TRUE(game.bullets().empty());
}

TEST(DrivingTest, AControllerDrivesFiresAndPauses)
{
    GameplayStage game = openField();
    game.assemble();
    ControllerHub hub(InputDevices::shared());
    std::optional<VirtualPad> pad(std::in_place);
    const auto press = [&](SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad->joystick, button, 1);
        hub.poll();
        game.run(0.25);
    };
    hub.poll();
    for (const auto trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
        SDL_JoystickSetVirtualAxis(pad->joystick, trigger, SDL_JOYSTICK_AXIS_MIN);

    press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_NEAR(game.tank().body().velocity().dy, 72, 0.01);
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(game.play().hudState().energy, 4);
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_THAT(game.texts(), testing::Contains("PAUSED"));

    pad.reset();
    hub.poll();
}

TEST(DrivingTest, LosingFocusPausesAndAHeldKeyDoesNotDriveOnAfterwards)
{
    GameplayStage game = openField();
    game.start();
    game.hold(Key::w);
    game.run(0.5);
    const double time = game.scene->attemptElapsedTime();
    const Point place = game.tank().position();

    game.host()->setPauseReason(PresentationPauseReason::windowInactive, true);
    game.run(1);
    game.host()->setPauseReason(PresentationPauseReason::windowInactive, false);
    game.resize({1920, 1080});
    game.run(1);
    EXPECT_THAT(game.texts(), testing::Contains("PAUSED"));
    EXPECT_EQ(game.scene->attemptElapsedTime(), time);
    EXPECT_EQ(game.scene->size(), (Size{490, 322}));

    game.hold(Key::w);
    game.clickButton("RESUME");
    game.run(1);
    EXPECT_GT(game.scene->attemptElapsedTime(), time);
    EXPECT_EQ(game.tank().position(), place);
}

}  // namespace

}  // namespace vxm::test
