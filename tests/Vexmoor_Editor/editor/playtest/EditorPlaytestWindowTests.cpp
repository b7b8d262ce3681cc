#include "Vexmoor_Editor/editor/playtest/EditorPlaytestWindows.h"
#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/frontend/game/SilentPresentationFeedback.h"
#include "Vexmoor_Editor/frontend/menus/AboutURLOpening.h"
#include "Vexmoor_Editor/presentation/view/MetalSceneView.h"
#include "tests/Vexmoor_Editor/editor/playtest/PlaytestFixtures.h"
#include "tests/support/WidgetEvents.h"

#include <QAbstractButton>

#include <gmock/gmock.h>

namespace vxm {
namespace {

using test::named;
using test::roomID;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class PlaytestWindowTest : public testing::Test {
protected:
    EditorPlaytestWindow& open(const EditorPlaytestIntent& intent, std::size_t levels = 3)
    {
        windows.startPlaytest(intent, test::roomDocument(levels));
        EditorPlaytestWindow& window = *windows.windows().back();
        test::showWindow(window);
        return window;
    }

    static bool isEnabled(QWidget& window, const std::string& name) { return named(window, name).isEnabled(); }

    /// A play-test is started from the editor's window, whose frame tells what frame the play-test's will have, and
    /// which a play-test without its own frame, full screen, reckons with.
    EditorPlaytestWindow& openFromEditor()
    {
        test::showWindow(editor, {400, 300});
        EXPECT_TRUE(test::waitUntil([&] { return editor.frameGeometry() != editor.geometry(); }));
        return open(EditorPlaytestIntent::currentLevel(roomID(0)));
    }

    /// Once the window manager has framed it, it has been fitted to its frame, and its game has started.
    static bool isFramedAndPlaying(EditorPlaytestWindow& window)
    {
        return test::waitUntil([&] {
            return window.controller()->isAttached() && !ui::isBeingFitted(window) &&
                   window.frameGeometry() != window.geometry();
        });
    }

    QWidget editor;
    const test::PrivateTemporaryFolder temporary;
    EditorPlaytestRegistry registry;
    EditorPlaytestWindows windows{
        {.makeFeedback = [](const PreparedCampaignPtr&) { return silentPresentationFeedbackFactory(); },
         .aboutURLOpener = std::make_shared<InertAboutURLOpener>()},
        registry};
};

TEST_F(PlaytestWindowTest, TheBarStepsThroughTheLevelsWithoutTakingTheKeyboard)
{
    // The bar counts the levels as the title does, by their place in the document.
    EditorPlaytestWindow& window = open(EditorPlaytestIntent::fromCurrentLevel(roomID(1)));
    EXPECT_EQ(window.windowTitle().toStdString(), "Level 2 and Following");
    ASSERT_TRUE(test::waitUntil([&] { return window.controller()->session() != nullptr; }));
    test::flushEvents();

    EXPECT_THAT(test::visibleTexts(window), Contains("Level 2"));
    EXPECT_FALSE(isEnabled(window, "Previous"));
    EXPECT_TRUE(isEnabled(window, "Restart"));
    ASSERT_TRUE(isEnabled(window, "Next"));
    for (const auto* button : window.findChildren<QAbstractButton*>())
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->accessibleName().toStdString();

    test::click(window, "Next");
    ASSERT_TRUE(test::waitUntil([&] { return window.controller()->levelNumber() == 3; }));
    test::flushEvents();
    EXPECT_THAT(test::visibleTexts(window), Contains("Level 3"));
    EXPECT_TRUE(isEnabled(window, "Previous")) << "the bar follows the session";
    EXPECT_TRUE(window.sceneView()->hasFocus());
}

TEST_F(PlaytestWindowTest, EachRuntimeShowsItsOwnControls)
{
    EditorPlaytestWindow& single = open(EditorPlaytestIntent::currentLevel(roomID(1)));
    EXPECT_EQ(single.windowTitle().toStdString(), "Level 2");
    EXPECT_THAT(test::visibleTexts(single), Contains("Level 2"));
    EXPECT_NE(test::findNamed(single, "Restart"), nullptr);
    EXPECT_EQ(test::findNamed(single, "Previous"), nullptr);
    EXPECT_EQ(test::findNamed(single, "Next"), nullptr);

    EditorPlaytestWindow& menu = open(EditorPlaytestIntent::mainMenu());
    EXPECT_EQ(menu.windowTitle().toStdString(), "Main Menu Playtest");
    EXPECT_EQ(test::findNamed(menu, "Restart"), nullptr);
    EXPECT_THAT(test::visibleTexts(menu), Not(Contains("Level 1")));
    EXPECT_NE(test::findNamed(menu, "Physics"), nullptr);
    EXPECT_NE(test::findNamed(menu, "Performance"), nullptr);
}

TEST_F(PlaytestWindowTest, DiagnosticsAppearWithTheFirstReportAndGoWithClear)
{
    EditorPlaytestWindow& window = open(EditorPlaytestIntent::currentLevel(roomID(0)));
    ASSERT_TRUE(test::waitUntil([&] { return window.controller()->session() != nullptr; }));
    EXPECT_EQ(test::findNamed(window, "Clear"), nullptr);

    window.controller()->session()->logGameplayError("first");
    window.controller()->session()->logGameplayError("second");
    test::flushEvents();
    EXPECT_THAT(test::visibleTexts(window), IsSupersetOf({"Runtime Diagnostics (2)", "first\n\nsecond"}));

    test::click(window, "Clear");
    test::flushEvents();
    EXPECT_EQ(test::findNamed(window, "Clear"), nullptr);
}

TEST_F(PlaytestWindowTest, ClosingEndsThePlaytestAndItsTemporaryCopy)
{
    EditorPlaytestWindow& window = open(EditorPlaytestIntent::currentLevel(roomID(0)));
    ASSERT_TRUE(test::waitUntil([&] { return window.controller()->isAttached(); }));
    EXPECT_EQ(registry.configurations().size(), 1);
    EXPECT_EQ(temporary.copies(), 1);

    window.close();
    ASSERT_TRUE(test::waitUntil([&] { return windows.windows().empty(); }));
    EXPECT_TRUE(registry.configurations().empty());
    EXPECT_EQ(temporary.copies(), 0);
}

TEST_F(PlaytestWindowTest, TheGameKeepsToSixteenByNineAtAnySize)
{
    EditorPlaytestWindow& window = open(EditorPlaytestIntent::currentLevel(roomID(0)));
    for (const QSize size : {QSize(1500, 900), QSize(1283, 1000), QSize(1920, 1000)}) {
        test::resizeWindow(window, size);
        const QSize game = window.sceneView()->size();
        SCOPED_TRACE(fmt::format("{}x{} gives {}x{}", size.width(), size.height(), game.width(), game.height()));
        EXPECT_EQ(game.width() * 9, game.height() * 16);
        EXPECT_GE(game.width(), 1280);
        const auto& admission = window.sceneView()->host()->presentationGeometryAdmission();
        ASSERT_TRUE(admission.has_value());
        EXPECT_TRUE(std::holds_alternative<PresentationGeometrySnapshot>(*admission));
    }
}

TEST(PlaytestWindowSizing, TheGameShrinksToItsShapeOnlyWhereTheScreenCannotHoldItsLeastSize)
{
    struct Case {
        QSize room;
        QSize rest;
        PlaytestWindowSizing sizing;
    };
    for (const Case& screen : std::vector<Case>{
             {{1920, 1170}, {360, 47}, {{1280, 720}, {1280, 780}}},
             {{1290, 775}, {360, 47}, {{1280, 720}, {1280, 775}}},
             {{1280, 767}, {360, 47}, {{1280, 720}, {1280, 767}}},
             // 1366x768 points, less the title bar.
             {{1364, 755}, {360, 47}, {{1248, 702}, {1248, 749}}},
             {{1364, 755}, {360, 257}, {{880, 495}, {880, 752}}},
             {{1000, 1200}, {360, 47}, {{992, 558}, {992, 605}}},
         }) {
        EXPECT_EQ(playtestWindowSizing(screen.room, screen.rest), screen.sizing)
            << screen.room.width() << "x" << screen.room.height() << " rest " << screen.rest.height();
    }
}

TEST_F(PlaytestWindowTest, AWindowOnASmallScreenFitsWithItsBarInView)
{
    EditorPlaytestWindow& window = openFromEditor();
    ASSERT_TRUE(isFramedAndPlaying(window));

    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QRect bar(named(window, "Performance").mapToGlobal(QPoint()), named(window, "Performance").size());
    const QSize game = window.sceneView()->size();
    const bool holdsLeastSize = available.height() >= 800;
    const std::string placement =
        fmt::format("{}x{} screen, frame {}x{} at {},{}, {}x{} game", available.width(), available.height(),
                    frame.width(), frame.height(), frame.x(), frame.y(), game.width(), game.height());
    SCOPED_TRACE(placement);
    RecordProperty("placement", placement);
    EXPECT_TRUE(available.contains(frame));
    EXPECT_TRUE(available.contains(bar));
    EXPECT_EQ(game.width() * 9, game.height() * 16);
    EXPECT_EQ(game.width() >= 1280, holdsLeastSize);
    const auto& admission = window.sceneView()->host()->presentationGeometryAdmission();
    ASSERT_TRUE(admission.has_value());
    EXPECT_TRUE(std::holds_alternative<PresentationGeometrySnapshot>(*admission)) << "the game plays in it";
}

TEST_F(PlaytestWindowTest, AWindowBackFromFullScreenOrMaximisedHasTheSizeAndPlaceItHadBefore)
{
    EditorPlaytestWindow& window = openFromEditor();
    ASSERT_TRUE(isFramedAndPlaying(window));
    const QRect before = window.geometry();
    for (const Qt::WindowState state : {Qt::WindowFullScreen, Qt::WindowMaximized}) {
        SCOPED_TRACE(state == Qt::WindowFullScreen ? "full screen" : "maximised");
        window.setWindowState(state);
        ASSERT_TRUE(test::waitUntil([&] { return window.geometry() != before; }));
        ui::refresh(&window);
        test::flushEvents();
        // The window takes the state at once and the window manager gives back the size in its own time; in
        // between, the View menu's item says "Enter Full Screen" again, and a refresh fits the window.
        window.setWindowState(Qt::WindowNoState);
        ui::refresh(&window);
        const auto describe = [](QRect place) {
            return fmt::format("{}x{} at {},{}", place.width(), place.height(), place.x(), place.y());
        };
        ASSERT_TRUE(test::waitUntil([&] { return window.geometry() == before; }))
            << "back " << describe(window.geometry()) << ", was " << describe(before);
    }
}

TEST_F(PlaytestWindowTest, AWindowWithoutAPlaytestSaysSo)
{
    EditorPlaytestWindow& window = *windows.open(Uuid(5, 5));
    test::showWindow(window);
    EXPECT_EQ(window.controller(), nullptr);
    EXPECT_THAT(test::visibleTexts(window), Contains("Playtest Unavailable"));
    EXPECT_GE(window.width(), 640);
    EXPECT_GE(window.height(), 360);
}

}  // namespace
}  // namespace vxm
