#include "Platform/input/InputDevices.h"
#include "Vexmoor_Editor/presentation/view/Letterbox.h"
#include "Vexmoor_Editor/presentation/view/MetalSceneView.h"
#include "Vexmoor_Editor/resources/PreparedGameShaders.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/SightScene.h"

#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>

namespace vxm {
namespace {

using testing::ElementsAre;

constexpr int patience = 30000;

/// A window around a view that shows one presentation.
struct GameWindow {
    MetalSceneView* view = new MetalSceneView;
    Letterbox window{view};

    explicit GameWindow(const ScenePresentation& presentation)
    {
        view->host()->sceneRenderer().prewarmNodeShaders({});
        view->host()->present({{}, [presentation] { return presentation; }});
        window.resize(330, 200);
        window.show();
        activate();
    }

    void activate()
    {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view->host()->isPaused() && view->hasFocus(); }, patience));
    }

    /// As the screen shows it: the view's picture is a window of its own.
    QColor centerColor() const
    {
        const QImage picture = view->screen()->grabWindow(window.winId()).toImage();
        return picture.pixelColor(view->mapTo(&window, view->rect().center()));
    }
};

struct MetalSceneViewTest : testing::Test {
    std::vector<std::string> log;
    std::shared_ptr<test::RecordingScene> scene = std::make_shared<test::RecordingScene>("scene", log);
    GameWindow game{{scene, ScenePresentationEffect::none()}};

    void sendW(QEvent::Type type, Qt::KeyboardModifiers modifiers = {}, bool isRepeat = false)
    {
        constexpr quint32 scanCode = 25;
        QKeyEvent event(type, Qt::Key_W, modifiers, scanCode, 0, 0, {}, isRepeat);
        QApplication::sendEvent(game.view, &event);
    }

    bool waitForFrames(int count)
    {
        const int wanted = scene->updateCount + count;
        return QTest::qWaitFor([&] { return scene->updateCount >= wanted; }, patience);
    }
};

TEST_F(MetalSceneViewTest, TwoViewsDrawTheirOwnScenesAndOnlyTheActiveOneRuns)
{
    scene->setBackgroundColor({1, 0, 0});
    ASSERT_TRUE(waitForFrames(3));
    {
        const auto level = std::make_shared<test::SightScene>();
        level->cropped->add<SpriteNode>(Color{0, 1, 0}, Size{40, 40});
        GameWindow other(level->presentation());
        EXPECT_TRUE(game.view->host()->isPaused());
        EXPECT_EQ(log.back(), "scene inactive");

        other.window.resize(401, 333);
        ASSERT_TRUE(QTest::qWaitFor([&] { return other.view->geometry() == QRect(0, 54, 400, 225); }, patience));
        EXPECT_TRUE(QTest::qWaitFor([&] { return other.centerColor().green() > 200; }, patience));
        EXPECT_EQ(game.centerColor(), QColor(Qt::red));
    }
    game.activate();
    EXPECT_TRUE(waitForFrames(3));
    EXPECT_EQ(game.centerColor(), QColor(Qt::red));

    game.window.hide();
    EXPECT_TRUE(game.view->host()->isPaused());
    EXPECT_FALSE(game.view->host()->sceneRenderer().presentationMetrics());
}

TEST_F(MetalSceneViewTest, AHeldKeySurvivesAutoRepeatButNotTheLossOfFocus)
{
    const KeyboardState& keyboard = InputDevices::shared().keyboard();
    ASSERT_TRUE(waitForFrames(1));
    log.clear();

    sendW(QEvent::KeyPress, Qt::ControlModifier);
    sendW(QEvent::KeyRelease);
    sendW(QEvent::KeyPress, Qt::ShiftModifier);
    sendW(QEvent::KeyRelease, {}, true);
    EXPECT_TRUE(keyboard.isPressed(PhysicalKey::w));
    sendW(QEvent::KeyPress, {}, true);
    game.view->clearFocus();
    EXPECT_FALSE(keyboard.isPressed(PhysicalKey::w));

    QWheelEvent wheel({10, 10}, {}, {}, {0, -240}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(game.view, &wheel);
    EXPECT_THAT(log, ElementsAre("scene down", "scene all up", "scene scroll 2"));
}

TEST(MetalSceneViewStart, WaitsForItsGraphicsContext)
{
    MetalSceneView* view = new MetalSceneView;
    Letterbox window{view};
    int calls = 0;
    view->whenReadyToDraw([&] { ++calls; });
    QApplication::processEvents();
    EXPECT_EQ(calls, 0) << "a hidden view has no context yet";

    window.resize(330, 200);
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, patience));
    view->whenReadyToDraw([&] { ++calls; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 2; }, patience)) << "and later at once";
}

}  // namespace
}  // namespace vxm
