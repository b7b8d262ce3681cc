#include "Vexmoor_Editor/runtime/overlay/ManagerMessagePresentation.h"
#include "tests/Vexmoor_Editor/runtime/overlay/OverlayTest.h"

namespace vxm {
namespace {

using enum PresentationKey;
using State = GameplayPauseState;
using Sound = InterfaceSound;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using PauseTest = test::OverlayTest;

TEST_F(PauseTest, EscapeOpensTheMenuOnlyWhenFreshlyPressedAndNeverClosesIt)
{
    stage.holdGamepad({.buttonMenu = true});
    show();
    stage.run(0.1);
    stage.holdGamepad({});
    stage.tapGamepad({.buttonB = true});
    EXPECT_EQ(overlay->pauseState(), State::running);

    // Fire that is held into the menu must not choose RESUME.
    stage.hold(space);
    stage.tapAll({escape, downArrow});
    stage.hold(space, false);
    stage.tapAll({escape, upArrow});
    EXPECT_THAT(stage.texts(), ElementsAre("PAUSED", "RESUME", "RESTART", "SETTINGS", "QUIT"));
    EXPECT_TRUE(stage.button("RESUME").showsFocus());

    stage.tap(returnOrEnter);
    EXPECT_THAT(stage.texts(), IsEmpty());
    EXPECT_THAT(gameplay->calls, ElementsAre("pause", "resume"));
    EXPECT_THAT(sounds->take(), ElementsAre(Sound::activate, Sound::activate));
}

TEST_F(PauseTest, RestartAndQuitAskFirstAndCancellingReturnsToTheirRow)
{
    show();
    stage.tapAll({escape, downArrow, space});
    EXPECT_THAT(stage.texts(),
                ElementsAre("RESTART CURRENT LEVEL?", "CURRENT ATTEMPT PROGRESS WILL BE LOST", "RESTART", "CANCEL"));
    EXPECT_TRUE(stage.button("CANCEL").showsFocus());
    sounds->take();
    stage.tap(escape);
    EXPECT_TRUE(stage.button("RESTART").showsFocus());
    EXPECT_THAT(sounds->take(), IsEmpty());

    stage.tapAll({s, s, s, space, space});
    EXPECT_TRUE(stage.button("QUIT").showsFocus());
    EXPECT_THAT(sounds->take(), ElementsAre(Sound::focus, Sound::focus, Sound::activate, Sound::activate));
    stage.tapAll({space, w, space});
    EXPECT_THAT(stage.texts(), Contains("QUIT CURRENT ATTEMPT?"));
    EXPECT_THAT(gameplay->calls, ElementsAre("pause", "quit"));
}

TEST_F(PauseTest, PressesShorterThanAFrameReachTheConfirmation)
{
    // Each screen arms in its first frame, when it sees every control released.
    show();
    stage.tapBetweenFrames({escape});
    stage.step();
    stage.tapBetweenFrames({downArrow, returnOrEnter});
    EXPECT_THAT(stage.texts(), Contains("RESTART CURRENT LEVEL?"));
    stage.step();
    stage.tapBetweenFrames({escape});
    EXPECT_TRUE(stage.button("RESTART").showsFocus());
}

TEST_F(PauseTest, ThePointerReachesEverythingAndSettingsReturnToTheirRow)
{
    show();
    stage.click(overlay->descendantNamed("gameplay-pause-button")->position());
    stage.input().mouseDown(stage.viewLocation(stage.button("RESUME").position()));
    stage.input().mouseUp(stage.viewLocation(stage.button("RESTART").position()));
    EXPECT_EQ(overlay->pauseState(), State::pauseMenu);

    stage.clickButton("SETTINGS");
    EXPECT_EQ(overlay->pauseState(), State::config);
    EXPECT_THAT(test::layoutProblems(*overlay), IsEmpty());
    stage.tapAll({escape, escape});
    EXPECT_TRUE(stage.button("SETTINGS").showsFocus());

    stage.input().mouseMoved(stage.viewLocation(stage.button("QUIT").position()));
    EXPECT_TRUE(stage.button("QUIT").showsHover());
    EXPECT_FALSE(stage.button("SETTINGS").showsFocus());
    stage.clickButton("RESTART");
    stage.clickButton("RESTART");
    EXPECT_THAT(gameplay->calls, ElementsAre("pause", "restart"));
}

TEST_F(PauseTest, TheHUDMessagesMenuDialogsAndSettingsFitWithEitherFont)
{
    test::forEveryFontAndSize(stage, campaign->terminalFont, [&](const std::string& which) {
        SCOPED_TRACE(which);
        overlay = makeOverlay();
        show();
        overlay->updateHUD(sampleHUD());
        stage.step();
        EXPECT_THAT(test::layoutProblems(*overlay), IsEmpty());
        // The message's lines keep their fixed pitch, which a font whose letters fill their cells crowds.
        overlay->beginManagerMessage("INTRUDERS IN SECTOR FOUR. HOLD THE GATE UNTIL THE CONVOY HAS PASSED.\nGO");
        ASSERT_TRUE(stage.runUntil(
            [&] { return overlay->managerMessagePresentation().phase() == ManagerMessagePresentation::Phase::ready; }));
        EXPECT_THAT(test::layoutProblems(*overlay->managerEffectScene()), IsEmpty());
        stage.tap(returnOrEnter);
        ASSERT_TRUE(stage.runUntil([&] { return overlay->isGameplayRunning(); }));
        stage.run(0.5);

        stage.tap(escape);
        stage.run(0.3);
        EXPECT_THAT(test::layoutProblems(*overlay), IsEmpty());
        EXPECT_THAT(test::touchingTexts(*overlay), IsEmpty());
        stage.tapAll({downArrow, space});
        ASSERT_EQ(overlay->pauseState(), State::confirmation);
        EXPECT_THAT(test::layoutProblems(*overlay), IsEmpty());
        EXPECT_THAT(test::touchingTexts(*overlay), IsEmpty());
        stage.tapAll({escape, downArrow, space});
        ASSERT_EQ(overlay->pauseState(), State::config);
        for (int row = 0; row < 7; ++row) {
            EXPECT_THAT(test::layoutProblems(*overlay), IsEmpty());
            EXPECT_THAT(test::touchingTexts(*overlay), IsEmpty());
            stage.tap(downArrow);
        }
    });
}

}  // namespace
}  // namespace vxm
