#include "Vexmoor_Editor/editor/playtest/EditorPlaytestController.h"
#include "Vexmoor_Editor/frontend/game/SilentPresentationFeedback.h"
#include "Vexmoor_Editor/frontend/menus/AboutURLOpening.h"
#include "Vexmoor_Editor/frontend/menus/StartMenuScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/LevelSummaryScene.h"
#include "Vexmoor_Editor/runtime/gameplay/GameScene.h"
#include "Vexmoor_Editor/runtime/gameplay/LevelPlay.h"
#include "tests/Vexmoor_Editor/editor/playtest/PlaytestFixtures.h"
#include "tests/support/SceneStage.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using test::roomID;
using Phase = CampaignSession::Phase;

class PlaytestControllerTest : public testing::Test {
protected:
    ~PlaytestControllerTest() override
    {
        if (controller)
            controller->stop(*stage.host());
    }

    void open(const EditorPlaytestIntent& intent, std::size_t levels = 3)
    {
        controller = std::make_shared<EditorPlaytestController>(
            EditorPlaytestLaunch::make(intent, test::roomDocument(levels)),
            EditorPlaytestServices{
                .makeFeedback = [](const PreparedCampaignPtr&) { return silentPresentationFeedbackFactory(); },
                .aboutURLOpener = std::make_shared<InertAboutURLOpener>()});
        subscription = controller->changed.observe([this] { ++changes; });
    }

    void start()
    {
        controller->start(stage.host());
        stage.settle();
    }

    std::shared_ptr<GameScene> gameplay() const { return stage.content<GameScene>(); }
    CampaignSession& session() const { return *controller->session(); }

    const test::PrivateTemporaryFolder temporary;
    test::SceneStage stage;
    std::shared_ptr<EditorPlaytestController> controller;
    Subscription subscription;
    int changes = 0;
};

TEST_F(PlaytestControllerTest, ALevelPlaytestPlaysItsLevelWithTheOverlaysOfTheWindow)
{
    open(EditorPlaytestIntent::currentLevel(roomID(2)));
    EXPECT_EQ(controller->levelNumber(), 3) << "counted in the document, not in the trimmed campaign";
    EXPECT_EQ(controller->levelLabel(), "Level 3");
    EXPECT_FALSE(controller->showsPhysics());
    EXPECT_TRUE(controller->showsPerformance());
    EXPECT_TRUE(controller->runtimeDiagnostics().empty());

    controller->setShowsPhysics(true);
    EXPECT_FALSE(stage.renderer().debugOptions().showsPhysics) << "stored until a view is attached";
    start();
    EXPECT_TRUE(stage.renderer().debugOptions().showsPhysics);
    EXPECT_TRUE(stage.renderer().debugOptions().showsPerformanceStatistics);
    ASSERT_NE(gameplay(), nullptr);
    EXPECT_TRUE(stage.runUntil([&] { return gameplay()->play().tankAssemblyPhase() == TankAssemblyPhase::complete; }));
    EXPECT_EQ(controller->renderQualityPreferences()->current().geometryResolution.divisor, 1);

    controller->setShowsPerformance(false);
    EXPECT_FALSE(stage.renderer().debugOptions().showsPerformanceStatistics);
}

TEST_F(PlaytestControllerTest, PressesDuringAHandoffAreIgnored)
{
    open(EditorPlaytestIntent::fromCurrentLevel(roomID(0)));
    start();
    EXPECT_FALSE(controller->canStepLevel(-1));
    ASSERT_TRUE(controller->canStepLevel(1));

    // A double click on Next.
    controller->showNextLevel();
    controller->showNextLevel();
    stage.settle();
    EXPECT_EQ(controller->levelNumber(), 2);
    EXPECT_EQ(session().currentLevelIndex(), 1);

    // A held Ctrl+R.
    const auto attempt = gameplay();
    for (int repeat = 0; repeat < 5; ++repeat)
        controller->restart();
    stage.settle();
    EXPECT_NE(gameplay(), attempt);
    EXPECT_EQ(controller->levelNumber(), 2);
    EXPECT_FALSE(stage.renderer().isChangingPresentation());
}

TEST_F(PlaytestControllerTest, TheControlsFollowTheSessionsPhase)
{
    open(EditorPlaytestIntent::fromCurrentLevel(roomID(0)));
    start();
    EXPECT_TRUE(controller->canRestart());
    const int before = changes;

    session().levelCompleted({10, 0, 0, 0, false});
    EXPECT_GT(changes, before) << "the bar must be redrawn";
    EXPECT_FALSE(controller->canRestart());
    EXPECT_FALSE(controller->canStepLevel(1));
    stage.settle();
    EXPECT_NE(stage.content<LevelSummaryScene>(), nullptr);

    controller->restart();
    controller->showNextLevel();
    stage.settle();
    EXPECT_EQ(session().phase(), Phase::summary) << "the controls do nothing outside play";
}

TEST_F(PlaytestControllerTest, AnAbandonedAttemptStartsTheLevelAgain)
{
    open(EditorPlaytestIntent::currentLevel(roomID(1)));
    start();
    const auto attempt = gameplay();
    session().abandonAttempt();
    stage.settle();
    EXPECT_EQ(session().phase(), Phase::playing);
    EXPECT_NE(gameplay(), attempt);
}

TEST_F(PlaytestControllerTest, DiagnosticsGatherUntilClearedOrStartedAgain)
{
    open(EditorPlaytestIntent::currentLevel(roomID(0)));
    start();
    session().logGameplayError("first");
    session().logGameplayError("second\nline");
    EXPECT_THAT(controller->runtimeDiagnostics(), testing::ElementsAre("first", "second\nline"));
    controller->clearRuntimeDiagnostics();
    EXPECT_TRUE(controller->runtimeDiagnostics().empty());

    session().logGameplayError("third");
    controller->stop(*stage.host());
    const int before = changes;
    test::SceneStage next;
    controller->start(next.host());
    EXPECT_TRUE(controller->runtimeDiagnostics().empty());
    EXPECT_GT(changes, before);
    controller->stop(*next.host());
}

TEST_F(PlaytestControllerTest, AMainMenuPlaytestBootsItsStartMenuOverEmptySlots)
{
    open(EditorPlaytestIntent::mainMenu());
    start();
    EXPECT_EQ(controller->session(), nullptr);
    ASSERT_NE(controller->flow(), nullptr);
    EXPECT_NE(stage.content<StartMenuScene>(), nullptr);
    EXPECT_EQ(controller->levelNumber(), 1);
    EXPECT_FALSE(controller->canRestart());
    controller->restart();
    controller->stepLevel(1);
    EXPECT_NE(stage.content<StartMenuScene>(), nullptr);
}

TEST_F(PlaytestControllerTest, StoppingReleasesTheGameAndAnotherViewCanBeAttached)
{
    open(EditorPlaytestIntent::currentLevel(roomID(0)));
    start();
    test::SceneStage other;
    controller->start(other.host());
    EXPECT_EQ(other.renderer().activePresentation(), nullptr) << "a second view stays bare";
    controller->stop(*other.host());
    EXPECT_TRUE(controller->isAttached());

    controller->stop(*stage.host());
    EXPECT_FALSE(controller->isAttached());
    EXPECT_EQ(controller->session(), nullptr);
    EXPECT_EQ(stage.renderer().activePresentation(), nullptr);

    controller->start(other.host());
    other.settle();
    EXPECT_NE(other.content<GameScene>(), nullptr);
    controller->stop(*other.host());

    controller.reset();
    EXPECT_EQ(temporary.copies(), 0) << "the temporary copy goes with the play-test";
}

}  // namespace
}  // namespace vxm
