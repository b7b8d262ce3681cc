#include "Vexmoor_Editor/runtime/overlay/GameOverlayScene.h"
#include "Vexmoor_Editor/runtime/rules/CampaignClock.h"
#include "tests/Vexmoor_Editor/runtime/gameplay/DrawnGame.h"

#include <gmock/gmock.h>

namespace vxm::test {
namespace {

using Key = PresentationKey;
using testing::ElementsAre;

void driveFor(GameplayStage& game, Key key, double seconds)
{
    game.hold(key);
    game.run(seconds);
    game.hold(key, false);
}

void dismissMessage(GameplayStage& game)
{
    for (int presses = 0; presses < 10 && !game.scene->allowsContentUpdate(); ++presses) {
        game.run(0.5);
        game.tap(Key::space);
        game.run(0.25);
    }
}

TEST(AttemptTest, TheExitWaitsForTheLastFlagAndThenHandsOverTheResultOnce)
{
    GameplayStage game = drawnGame({"F", ".", ".", "E", "u", "S"});
    game.assemble();
    driveFor(game, Key::w, 2);
    EXPECT_EQ(game.tankCell(), (MapCell{0, 0}));
    EXPECT_EQ(game.play().hudState().remainingFlagCount, 0);
    EXPECT_FALSE(game.play().attempt().hasEnded());

    game.hold(Key::s);
    ASSERT_TRUE(game.runUntil([&] { return game.play().attempt().hasEnded(); }));
    const double time = game.scene->attemptElapsedTime();
    game.run(0.95);
    EXPECT_TRUE(game.session->outcomes.empty()) << "the tank is still coming apart";
    game.run(2);
    EXPECT_THAT(game.session->outcomes, ElementsAre("completed"));
    EXPECT_EQ(game.session->result, LevelAttemptResult(time, 0, 0, 1, false));
    EXPECT_THAT(game.session->audio->sounds, ElementsAre(GameplaySound::pickup("fragment")));
}

TEST(AttemptTest, AKeyWallBlocksUntilItsKeyIsHeld)
{
    GameplayStage game = drawnGame({"..E..", ".....", "#DDD#", "..S..", ".....", "..k.."});
    game.assemble();
    driveFor(game, Key::w, 1);
    EXPECT_EQ(game.tankCell(), (MapCell{2, 3}));

    driveFor(game, Key::s, 1.5);
    EXPECT_EQ(game.play().hudState().keyCounts.at("door"), 1);
    driveFor(game, Key::w, 4);
    EXPECT_TRUE(game.play().hudState().keyCounts.empty());
    EXPECT_THAT(game.session->outcomes, ElementsAre("completed"));
}

TEST(AttemptTest, AShotOpensABreachPanel)
{
    GameplayStage game = drawnGame({".E..", "....", "#B#.", "....", ".S.."});
    game.assemble();
    game.tap(Key::space);
    driveFor(game, Key::w, 3);
    EXPECT_THAT(game.session->outcomes, ElementsAre("completed"));
}

TEST(AttemptTest, TheClockStopsExactlyAtMidnight)
{
    const double committed = CampaignClock::window - 0.7;
    GameplayStage game = drawnGame({"...", "S.E"}, {.campaignElapsedTime = committed});
    game.run(5);
    EXPECT_TRUE(game.session->outcomes.empty());
    game.start();
    game.step(3);
    game.run(1);
    EXPECT_THAT(game.session->outcomes, ElementsAre("midnight"));
    EXPECT_EQ(game.scene->attemptElapsedTime(), CampaignClock::window - committed);
}

TEST(AttemptTest, MessagesStopPlayOnceEachAndTheirDismissalFiresNothing)
{
    GameplayStage game = drawnGame({"..E", "...", "...", "...", "S.."}, {}, [](VXMMap&, MapLevel& level) {
        level.onLevelStartManagerMessage = "Go.";
        level.triggers = {{Uuid::random(), {{0, 2}}, MapTriggerAction::managerMessage("Halfway.")}};
    });
    game.assemble();
    EXPECT_EQ(game.scene->overlayScene()->pauseState(), GameplayPauseState::managerMessage);
    dismissMessage(game);
    EXPECT_FALSE(game.play().attempt().hasStarted());

    driveFor(game, Key::w, 2);
    EXPECT_EQ(game.tankCell(), (MapCell{0, 2}));
    dismissMessage(game);
    driveFor(game, Key::w, 1);
    driveFor(game, Key::s, 2);
    EXPECT_EQ(game.tankCell(), (MapCell{0, 4}));
    EXPECT_EQ(game.play().hudState().energy, 5);
}

GameplayStage ambush()
{
    return drawnGame({"E....", ".....", ".....", ".....", ".....", "S...."}, {}, [](VXMMap& map, MapLevel& level) {
        blindEnemies(map);
        level.triggers = {
            {Uuid::random(), {{0, 4}}, MapTriggerAction::enemySpawns({{"turret", {0, 2}}, {"chaser", {4, 0}}})},
            {Uuid::random(), {{4, 5}}, MapTriggerAction::enemySpawns({{"chaser", {4, 3}}})}};
    });
}

TEST(AttemptTest, ArrivalsCannotBeShotFreezeOnPauseAndAreLiveAfterOneSecond)
{
    GameplayStage game = ambush();
    game.assemble();
    game.hold(Key::w);
    ASSERT_TRUE(game.runUntil([&] { return game.enemies().tally().totalEnemyCount() == 2; }));
    const double firedAt = game.scene->attemptElapsedTime();
    game.hold(Key::w, false);
    game.tap(Key::space);
    game.run(0.5);

    game.tap(Key::escape);
    game.run(3);
    EXPECT_TRUE(game.enemies().enemies().empty());
    game.clickButton("RESUME");
    ASSERT_TRUE(game.runUntil([&] { return !game.enemies().enemies().empty(); }));
    EXPECT_NEAR(game.scene->attemptElapsedTime() - firedAt, 1, 1e-6);
    EXPECT_THAT(game.enemies().enemies(), ElementsAre(testing::Field(&Enemy::definitionID, "turret"),
                                                      testing::Field(&Enemy::definitionID, "chaser")));
    EXPECT_EQ(game.enemies().enemies().front().hitPoints, 3);
}

TEST(AttemptTest, ArrivalsThatTheExitCutsShortCountButNeverCome)
{
    GameplayStage game = ambush();
    game.assemble();
    driveFor(game, Key::w, 4);
    EXPECT_TRUE(game.enemies().enemies().empty());
    ASSERT_TRUE(game.session->result);
    EXPECT_EQ(game.session->result->totalEnemies, 3);
    EXPECT_EQ(game.session->result->enemiesKilled, 0);
}

TEST(AttemptTest, TheRadarShowsWhatItsTierAllows)
{
    const std::vector<std::string_view> rows{"F.t", "...", "S.E"};
    GameplayStage first = drawnGame(rows, {.upgrades = {{UpgradeTrack::radar, 1}}});
    EXPECT_FALSE(first.play().radarTargets());
    first.assemble();
    EXPECT_THAT(first.play().radarTargets().value().enemies, ElementsAre(first.grid().scenePosition({2, 0})));
    EXPECT_TRUE(first.play().radarTargets().value().objectives.empty());

    GameplayStage second = drawnGame(rows, {.upgrades = {{UpgradeTrack::radar, 1}, {UpgradeTrack::radar, 2}}});
    second.assemble();
    EXPECT_THAT(second.play().radarTargets().value().objectives, ElementsAre(second.grid().scenePosition({0, 0})));
    driveFor(second, Key::w, 0.5);
    EXPECT_THAT(second.play().radarTargets().value().objectives, ElementsAre(second.grid().scenePosition({2, 2})));
}

TEST(AttemptTest, ObserversSeeEveryFrameAndEverySecondOneTicksTheAI)
{
    GameplayStage game = drawnGame({"t.c", "...", "S.E"});
    game.renderer().setRenderTelemetryHandler([](const auto&) {});
    game.start();
    int frames = 0;
    int ticks = 0;
    PerformanceHooks& hooks = game.scene->performanceHooks();
    hooks.performanceGameplayActivityObserver = [&](const auto&) { ++frames; };
    hooks.performanceEnemyAITickObserver = [&](const auto&) { ++ticks; };
    game.run(3);
    EXPECT_EQ(frames, 180);
    EXPECT_EQ(ticks, 90);
}

TEST(AttemptTest, AConfirmedRestartReachesTheHostAndTheSceneIsThenFreed)
{
    std::weak_ptr<GameScene> scene;
    {
        GameplayStage game = drawnGame({"...", "S.E"});
        scene = game.scene;
        game.start();
        game.tap(Key::escape);
        game.clickButton("RESTART");
        game.tapAll({Key::upArrow, Key::returnOrEnter});
        EXPECT_THAT(game.session->outcomes, ElementsAre("restart"));
    }
    EXPECT_TRUE(scene.expired());
}

}  // namespace

}  // namespace vxm::test
