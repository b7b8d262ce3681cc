#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"
#include "Vexmoor_Editor/resources/PreparedGameShaders.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/SceneStage.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using test::RecordingScene;
using testing::ElementsAre;
using Log = std::vector<std::string>;

struct SceneHostTest : testing::Test {
    Log log;
    std::shared_ptr<RecordingScene> content = std::make_shared<RecordingScene>("content", log);
    std::shared_ptr<RecordingScene> overlay = std::make_shared<RecordingScene>("overlay", log);
    std::shared_ptr<RecordingScene> next = std::make_shared<RecordingScene>("next", log);
    test::SceneStage stage;
    SceneHost& host = *stage.host();

    Log taken() { return std::exchange(log, {}); }

    void show()
    {
        stage.show({content, nullptr, overlay, nullptr, ScenePresentationEffect::none(), {}});
        EXPECT_THAT(taken(), ElementsAre("content begin", "content active", "overlay begin", "overlay active"));
    }

    void presentNext()
    {
        host.present({{}, [this] {
                          log.emplace_back("made");
                          return ScenePresentation(next, ScenePresentationEffect::none());
                      }});
    }
};

TEST_F(SceneHostTest, AHandoffFreezesBothSidesAndSwapsThemAtItsBoundary)
{
    constexpr double step = 1.0 / 128;
    show();
    content->onKeyDown = [this] { presentNext(); };
    stage.input().keyDown(PresentationKey::space);
    EXPECT_THAT(taken(), ElementsAre("content down", "content all up"));

    const int updatesBefore = content->updateCount;
    int losingFrames = 0;
    for (; log.empty(); ++losingFrames) {
        stage.input().keyDown(PresentationKey::w);
        stage.input().mouseDown({});
        stage.step(step);
    }
    EXPECT_THAT(taken(), ElementsAre("overlay end", "content end", "made", "next begin", "next active"));
    EXPECT_EQ(losingFrames, 1 + std::ceil(0.1 / step) + 1);
    EXPECT_EQ(content->updateCount, updatesBefore);

    int acquiringFrames = 0;
    for (; next->updateCount == 1; ++acquiringFrames)
        stage.step(step);
    EXPECT_EQ(acquiringFrames, std::ceil(0.18 / step) + 1);
    EXPECT_EQ(next->activeTime, step);
    stage.input().mouseUp({});
    stage.input().keyUp(PresentationKey::w);
    EXPECT_THAT(taken(), ElementsAre()) << "what was pressed during the hand-off is never released";
}

TEST_F(SceneHostTest, AChangeOfActivityDuringAHandoffUpdatesNeitherSideUntilItEnds)
{
    // A scene reads the keyboard in its update, so an update during the hand-off could act on a key.
    const auto toggleActivity = [this] {
        host.setPauseReason(PresentationPauseReason::windowInactive, true);
        stage.step();
        host.setPauseReason(PresentationPauseReason::windowInactive, false);
        stage.step();
    };
    show();
    presentNext();
    const int updatesBefore = content->updateCount;
    stage.step();
    toggleActivity();
    EXPECT_EQ(content->updateCount, updatesBefore);

    ASSERT_TRUE(stage.runUntil([&] { return next->updateCount > 0; }));
    toggleActivity();
    EXPECT_TRUE(stage.renderer().isChangingPresentation());
    EXPECT_EQ(next->updateCount, 1) << "only the first update, at the boundary";
    stage.settle();
    EXPECT_EQ(next->updateCount, 2);
}

TEST_F(SceneHostTest, ASceneThatTearsItselfDownLastsUntilTheNextFrame)
{
    show();
    content->onKeyDown = [this] { host.teardownPresentation(); };
    stage.input().keyDown(PresentationKey::escape);
    EXPECT_TRUE(stage.content());
    stage.step();
    EXPECT_FALSE(stage.content());
    EXPECT_THAT(taken(), ElementsAre("content down", "content all up", "overlay end", "content end"));
}

TEST_F(SceneHostTest, ScenesStepByAFifteenthAtMostAndOnlyTheContentCanStandStill)
{
    show();
    stage.step(0.5);
    stage.step(-1);
    EXPECT_DOUBLE_EQ(content->activeTime, 0.5);
    EXPECT_NEAR(content->elapsedTime(), 1.0 / 15, 1e-9);

    content->isRunning = false;
    stage.step(0.05);
    EXPECT_NEAR(overlay->elapsedTime() - content->elapsedTime(), 0.05, 1e-9);
}

TEST_F(SceneHostTest, PausingEndsAllInputAndNoTimePassesUntilItResumes)
{
    show();
    stage.input().keyDown(PresentationKey::w);
    stage.input().keyDown(PresentationKey::w);
    stage.input().mouseDown({0, 0});
    host.setPauseReason(PresentationPauseReason::windowInactive, true);
    host.setPauseReason(PresentationPauseReason::applicationInactive, true);
    host.setPauseReason(PresentationPauseReason::windowInactive, false);
    stage.input().mouseUp({});
    stage.input().mouseMoved({5, 5});
    stage.run(1);
    host.setPauseReason(PresentationPauseReason::applicationInactive, false);
    stage.step(60);

    EXPECT_THAT(taken(),
                ElementsAre("content down", "overlay began #1 -50,50", "overlay cancelled #1 -50,50", "content all up",
                            "overlay inactive", "content inactive", "content active", "overlay active"));
    EXPECT_EQ(content->activeTime, 0);
}

TEST_F(SceneHostTest, EveryPressEndsOnceEvenWhenItsReleaseIsLost)
{
    show();
    stage.input().mouseMoved({640, 360});
    EXPECT_EQ(stage.renderer().presentationInputSession().owner(), PresentationInputOwner::pointer);
    stage.input().mouseDown({640, 360});
    stage.input().mouseDown({0, 720});
    stage.input().mouseMoved({320, 720});
    stage.input().mouseUp({320, 180});
    stage.input().mouseMoved({1280, 0});
    EXPECT_THAT(taken(), ElementsAre("overlay hover", "overlay unhover", "overlay began #1 0,0",
                                     "overlay cancelled #1 0,0", "overlay began #2 -50,-50", "overlay moved #2 -25,-50",
                                     "overlay ended #2 -25,25", "overlay hover", "overlay unhover"));
}

TEST_F(SceneHostTest, TheOverlayTakesOnlyTheInputItsProtocolsClaimAndKeysOnlyThroughItsOwn)
{
    /// Claims the keys as an overlay, and the hover, but no pointer or scrolling.
    struct Panel : Scene, PresentationKeyboardOverlayReceiving, PresentationHoverReceiving {
        explicit Panel(Log& log) : Scene({100, 100}), log(log) {}
        void receiveKey(const std::optional<PresentationKeyEvent>& event) override
        {
            log.emplace_back(event ? "panel key" : "panel all up");
        }
        void updateHover(const std::optional<PresentationHoverSample>& sample) override
        {
            log.emplace_back(sample ? "panel hover" : "panel unhover");
        }
        Log& log;
    };
    show();
    MetalSceneRenderer& renderer = stage.renderer();
    const PresentationHoverSample hover({1, 1}, {0, 0});
    renderer.deliverKey(PresentationKeyEvent{PresentationKey::space, true});
    renderer.deliverHover(hover);
    EXPECT_THAT(taken(), ElementsAre("content down", "overlay hover")) << "a plain keyboard overlay takes no keys";

    stage.show({content, nullptr, std::make_shared<Panel>(log), nullptr, ScenePresentationEffect::none(), {}});
    taken();
    const std::array samples{PresentationPointerSample({1}, {1, 1}, {0, 0}, PresentationPointerKind::indirect),
                             PresentationPointerSample({2}, {2, 2}, {0, 0}, PresentationPointerKind::direct)};
    renderer.deliverKey(std::nullopt);
    renderer.deliverHover(hover);
    renderer.deliverPointer(PresentationPointerPhase::began, samples);
    EXPECT_EQ(renderer.presentationInputSession().owner(), PresentationInputOwner::touch);
    renderer.deliverScroll(PresentationScrollSample({1, 1}, {0, 0}, 3, false));
    EXPECT_EQ(renderer.presentationInputSession().owner(), PresentationInputOwner::pointer);
    renderer.deliverPointer(PresentationPointerPhase::moved, std::span(samples).last(1));
    EXPECT_EQ(renderer.presentationInputSession().owner(), PresentationInputOwner::pointer);

    renderer.setPresentationActive(false);
    renderer.deliverHover(hover);
    renderer.deliverKey(PresentationKeyEvent{PresentationKey::w, true});
    EXPECT_THAT(taken(), ElementsAre("panel all up", "panel hover", "content began #1 0,0", "content scroll 3",
                                     "content moved #2 0,0", "panel unhover", "content inactive", "panel key"));
}

TEST_F(SceneHostTest, ARejectedShapeKeepsTheLastMetricsAndAnAcceptedOneMovesTheQuality)
{
    host.setPresentationGeometryProfile(PresentationGeometryProfile::editorPlaytest());
    const auto quality =
        std::make_shared<InMemoryRenderQualityPreferencesController>(RenderQualityConfiguration{{4}}, 4);
    host.installRenderQualityPreferences(quality);
    show();
    EXPECT_EQ(stage.renderer().renderQualityConfiguration().geometryResolution.divisor, 3);

    stage.resize({1300, 720});
    EXPECT_TRUE(std::holds_alternative<PresentationGeometryRejection>(*host.presentationGeometryAdmission()));
    stage.click({});
    EXPECT_THAT(taken(), ElementsAre());

    stage.resize({1920, 1080});
    stage.step();
    EXPECT_THAT(taken(), ElementsAre("content width 1920", "overlay width 1920"));
    EXPECT_EQ(stage.renderer().renderQualityConfiguration().geometryResolution.divisor, 5);
}

TEST_F(SceneHostTest, ScenesSeeTheirOwnViewsFont)
{
    PreparedTerminalFont font{WADFontPath::fromRawValue("fonts/own.ttf").value(), "Own", nullptr};
    stage.renderer().setTerminalFont(font);
    show();
    content->onKeyDown = [&] { log.emplace_back(PreparedTerminalFont::active() == font ? "own" : "other"); };
    stage.tap(PresentationKey::space);
    EXPECT_THAT(taken(), testing::Contains("own"));
    EXPECT_NE(PreparedTerminalFont::active(), font);
}

struct MockMusic : MenuMusicControlling {
    MOCK_METHOD(void, acceptPresentation, (std::uint64_t, const PresentationSoundtrackIntent&));
    MOCK_METHOD(void, commitPresentation, (std::uint64_t, const PresentationSoundtrackIntent&));
    MOCK_METHOD(void, presentationDidRenderFrame, (std::uint64_t, const PresentationSoundtrackIntent&));
    MOCK_METHOD(void, updateGameplayMix, (const GameplayMusicMix&, std::uint64_t));
    MOCK_METHOD(void, setActive, (bool));
    MOCK_METHOD(void, resumeIfBlocked, ());
    MOCK_METHOD(void, resetPresentationState, ());
    MOCK_METHOD(void, stop, ());
};

TEST_F(SceneHostTest, TheMusicFollowsThePresentationAndHearsOfEachMixOnce)
{
    struct Level : Scene, GameplayMusicMixProviding {
        GameplayMusicMix mix = GameplayMusicMix::idleMix();
        GameplayMusicMix gameplayMusicMix() const override { return mix; }
    };
    const auto level = std::make_shared<Level>();
    const auto intent = PresentationSoundtrackIntent::gameplayMusic({1, 2});
    const auto music = std::make_shared<testing::StrictMock<MockMusic>>();
    const testing::InSequence inOrder;
    EXPECT_CALL(*music, acceptPresentation(1, intent));
    EXPECT_CALL(*music, commitPresentation(1, intent));
    EXPECT_CALL(*music, updateGameplayMix(GameplayMusicMix::idleMix(), 1));
    EXPECT_CALL(*music, presentationDidRenderFrame(1, intent));
    EXPECT_CALL(*music, updateGameplayMix(GameplayMusicMix::fightMix(), 1));
    EXPECT_CALL(*music, resetPresentationState());
    EXPECT_CALL(*music, stop());

    Int musicStep = 0;
    const auto preferences = std::make_shared<InMemoryFeedbackPreferencesController>();
    const PresentationFeedback feedback{music, nullptr, [&](auto channel, auto) { musicStep = channel.step; }};
    host.installPresentationFeedback([&](bool, const auto&) { return feedback; }, {}, preferences);
    stage.show({level, ScenePresentationEffect::none()}, intent);
    stage.run(0.1);
    level->mix = GameplayMusicMix::fightMix();
    stage.run(0.1);

    preferences->decrementStep(AudioPreferenceCategory::music);
    host.teardownPresentation();
    host.removePresentationFeedback();
    preferences->decrementStep(AudioPreferenceCategory::music);
    EXPECT_EQ(musicStep, 9);
}

TEST_F(SceneHostTest, TelemetryTellsSkippedDrawnAndMissingFramesApart)
{
    using Event = MetalSceneRenderTelemetryEvent;
    std::map<std::uint64_t, std::vector<std::size_t>> kinds;
    std::optional<double> gpuDuration;
    stage.step();
    stage.renderer().setRenderTelemetryHandler([&](const Event& event) {
        kinds[event.frameID].push_back(event.detail.index());
        if (const auto* completed = std::get_if<Event::CompletedFrame>(&event.detail))
            gpuDuration = completed->gpuDuration;
    });
    host.setPresentationGeometryProfile(PresentationGeometryProfile::editorPlaytest());

    stage.step();
    presentNext();
    stage.drawFrame();
    stage.resize({1300, 720});
    stage.drawFrame();
    stage.renderer().setRenderTelemetryHandler(nullptr);

    EXPECT_THAT(kinds[1], ElementsAre(0, 2));
    EXPECT_THAT(kinds[2], ElementsAre(0, 2, 3, 4, 5, 6));
    EXPECT_THAT(kinds[3], ElementsAre(0, 2, 1));
    EXPECT_TRUE(gpuDuration);
}

TEST(FrameRate, OnlyTheFirstWindowCountsTheFrameThatOpensIt)
{
    FrameRateCounter counter;
    std::vector<std::optional<int>> rates;
    for (const double time : {1.0, 1.25, 1.5, 1.75, 1.875, 2.125})
        rates.push_back(counter.countFrame(time));
    EXPECT_THAT(rates, ElementsAre(std::nullopt, std::nullopt, 6, std::nullopt, std::nullopt, 5))
        << "3 frames in 0.5 s, then 3 frames in 0.625 s, rounded";
}

TEST_F(SceneHostTest, ADrawAttemptMeasuresFromTheLastOneThatWasReported)
{
    std::vector<std::optional<double>> intervals;
    const auto record = [&](const MetalSceneRenderTelemetryEvent& event) {
        if (const auto* attempt = std::get_if<MetalSceneRenderTelemetryEvent::DrawAttempt>(&event.detail))
            intervals.push_back(attempt->frameInterval);
    };
    stage.renderer().setRenderTelemetryHandler(record);
    stage.step(0.5);
    stage.step(0.25);
    stage.renderer().setRenderTelemetryHandler(nullptr);
    stage.step(1);
    stage.renderer().setRenderTelemetryHandler(record);
    stage.step(0.125);
    EXPECT_THAT(intervals, ElementsAre(std::nullopt, 0.25, 1.125)) << "skipped frames count, unreported ones do not";
}

}  // namespace
}  // namespace vxm
