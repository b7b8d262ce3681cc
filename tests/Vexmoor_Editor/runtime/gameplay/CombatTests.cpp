#include "tests/Vexmoor_Editor/runtime/gameplay/DrawnGame.h"

#include <gmock/gmock.h>

namespace vxm::test {
namespace {

using Key = PresentationKey;
using testing::ElementsAre;

const GameplaySetup withShield{.upgrades = {{UpgradeTrack::shield, 1}}};

void blind(VXMMap& map, MapLevel&)
{
    blindEnemies(map);
}

void aimTrue(VXMMap& map, MapLevel&)
{
    for (MapMob& mob : map.mobs.edit())
        mob.configuration.spreadDegrees = 0;
}

std::vector<Int> hitPoints(const GameplayStage& game)
{
    std::vector<Int> points;
    for (const Enemy& enemy : game.enemies().enemies())
        points.push_back(enemy.hitPoints);
    return points;
}

TEST(CombatTest, ShotsHurtAndKillWithTheirCuesAndSpoilTheAward)
{
    GameplayStage game = drawnGame({"E", "t", ".", ".", "S"}, {}, [](VXMMap& map, MapLevel&) {
        blindEnemies(map);
        map.mobs.edit().back().soundEffects = {.hit = "beep", .death = "beep"};
    });
    game.assemble();
    game.hold(Key::space);
    game.run(1.2);
    game.hold(Key::w);
    game.run(3);

    const MobSoundCue hit{"turret", MobSoundRole::hit};
    EXPECT_THAT(game.session->audio->cues, ElementsAre(hit, hit, MobSoundCue{"turret", MobSoundRole::death}));
    ASSERT_TRUE(game.session->result);
    EXPECT_EQ(game.session->result->enemiesKilled, 1);
    EXPECT_FALSE(game.session->result->dodezuroZizidudaQualified);
}

TEST(CombatTest, EachRamCostsBothSidesAPointAndEarnsTheAward)
{
    GameplayStage game = drawnGame({"E", ".", "h", ".", "t", ".", "S"}, {}, blind);
    game.assemble();
    game.hold(Key::w);
    ASSERT_TRUE(game.runUntil([&] { return game.tank().health() == 9; }));
    EXPECT_NEAR(game.tank().body().velocity().dy, -120, 1e-6);
    EXPECT_EQ(game.scene->postProcess().glitchIntensity, 1);

    ASSERT_TRUE(game.runUntil([&] { return game.enemies().enemies().empty(); }));
    EXPECT_EQ(game.tank().health(), 7);
    game.run(4);
    EXPECT_EQ(game.tank().health(), 9);
    ASSERT_TRUE(game.session->result);
    EXPECT_TRUE(game.session->result->dodezuroZizidudaQualified);
}

TEST(CombatTest, ATurretWearsTheTankDownAndGameOverFollowsTheWreck)
{
    GameplayStage game = drawnGame({"t.E", "...", "...", "S.."}, {}, aimTrue);
    game.start();
    ASSERT_TRUE(game.runUntil([&] { return !game.bullets().empty(); }));
    EXPECT_NEAR(game.scene->attemptElapsedTime(), 0.5, 0.06);

    ASSERT_TRUE(game.runUntil([&] { return !game.tank().isAlive(); }, 15));
    EXPECT_NEAR(game.scene->attemptElapsedTime(), 0.6 + 9 * 1.2, 0.4);
    EXPECT_EQ(game.enemies().enemies().front().hitPoints, 3) << "it never hits itself";
    EXPECT_GT(game.scene->gameplayMusicMix().fight(), 0);
    EXPECT_EQ(game.session->audio->sounds.back(), GameplaySound::death());

    game.run(1.45);
    EXPECT_TRUE(game.session->outcomes.empty());
    game.run(2);
    EXPECT_THAT(game.session->outcomes, ElementsAre("death"));
}

TEST(CombatTest, AnEnemyInTheLineOfFireTakesTheShot)
{
    GameplayStage game = drawnGame({"t.E", "...", "c..", "...", "S.."}, {}, [](VXMMap& map, MapLevel& level) {
        const MapMobPersona sentry = map.personas.back();
        const MapMob turret = map.mobs.back();
        blindEnemies(map);
        map.personas.edit().back() = sentry;
        map.mobs.edit().back() = turret;
        aimTrue(map, level);
    });
    game.start();
    game.run(1);
    EXPECT_THAT(hitPoints(game), ElementsAre(3, 2));
    EXPECT_EQ(game.tank().health(), 10);
}

TEST(CombatTest, EnemiesThatArriveOnEachOtherCollideOnce)
{
    GameplayStage game = drawnGame({"..E", "..t", "...", "S.."}, {}, [](VXMMap& map, MapLevel& level) {
        blindEnemies(map);
        level.triggers = {{Uuid::random(), {{0, 2}}, MapTriggerAction::enemySpawns({{"chaser", {1, 0}}})},
                          {Uuid::random(), {{0, 1}}, MapTriggerAction::enemySpawns({{"chaser", {1, 0}}})}};
    });
    game.assemble();
    game.hold(Key::w);
    ASSERT_TRUE(game.runUntil([&] { return game.enemies().enemies().size() == 3; }));
    game.run(0.05);
    EXPECT_THAT(hitPoints(game), ElementsAre(3, 2, 2));
}

TEST(CombatTest, AutoAimTakesOnlyAnEnemyInSight)
{
    const auto damageDone = [](std::string_view cover, const UpgradeSet& upgrades) {
        std::vector<std::string_view> rows(13, "...");
        rows[0] = ".tE";
        rows[1] = cover;
        rows[12] = "S..";
        GameplayStage game = drawnGame(rows, {.upgrades = upgrades}, blind);
        game.assemble();
        game.tap(Key::space);
        const bool wentStraight = std::abs(game.bullets().front()->physicsBody()->velocity().dx) < 1e-3;
        game.run(1);
        return std::pair(3 - game.enemies().enemies().front().hitPoints, wentStraight);
    };
    const UpgradeSet autoAim{{UpgradeTrack::autoAim, 1}};
    EXPECT_THAT(damageDone("...", {}), testing::Pair(0, true));
    EXPECT_THAT(damageDone("...", autoAim), testing::Pair(1, false));
    EXPECT_THAT(damageDone(".#.", autoAim), testing::Pair(0, true));
}

TEST(CombatTest, AShotEndpointLetsTheTankThroughForFiveSeconds)
{
    const auto healthAfterCrossingAt = [](double time) {
        GameplayStage game = drawnGame({"..E..", ".....", "L...L", "..S.."});
        const Point endpoint = game.grid().scenePosition({4, 2});
        const Point beyond = game.grid().scenePosition({2, 1});
        const auto face = [&](Point point) {
            game.drive([&, point] {
                DriveInput input = game.towards(point);
                input.stickMagnitude = game.play().attempt().hasStarted() ? 0 : 1;
                return input;
            });
            game.run(1);
        };
        game.assemble();
        face(endpoint);
        game.drive([] { return DriveInput{.fireHeld = true}; });
        game.step();
        face(beyond);
        game.run(time - 1);
        game.drive([&] { return game.towards(beyond); });
        game.runUntil([&] { return game.tankCell().y == 1 || game.tank().health() < 10; });
        return game.tank().health();
    };
    EXPECT_EQ(healthAfterCrossingAt(4.3), 10);
    EXPECT_EQ(healthAfterCrossingAt(5.2), 9);
}

TEST(ShieldTest, TakesOneShotAndReturnsAfterItsRecharge)
{
    GameplayStage game = drawnGame({"t.E", "...", "...", "...", "S.."}, withShield, [](VXMMap& map, MapLevel& level) {
        aimTrue(map, level);
        map.mobs.edit().back().configuration.fireInterval = 10;
    });
    EXPECT_EQ(game.shield().state(), ShieldState::waitingForAssembly);
    game.start();
    ASSERT_TRUE(game.runUntil([&] { return game.shield().state() == ShieldState::recharging; }));
    const double lostAt = game.scene->attemptElapsedTime();
    EXPECT_EQ(game.tank().health(), 10);

    ASSERT_TRUE(game.runUntil([&] { return game.shield().isActive(); }, 20));
    EXPECT_NEAR(game.scene->attemptElapsedTime() - lostAt, 15.1, 0.02);
    EXPECT_EQ(game.tank().health(), 9) << "the second shot found no shield";
    ASSERT_TRUE(game.runUntil([&] { return !game.shield().isActive(); }));
    EXPECT_EQ(game.tank().health(), 9);
}

TEST(ShieldTest, RamsFromADistanceAndDoesNotReturnOverAnEnemy)
{
    GameplayStage game = drawnGame({"E..", ".t.", "...", "...", ".S."}, withShield, blind);
    game.assemble();
    game.hold(Key::w);
    ASSERT_TRUE(game.runUntil([&] { return !game.shield().isActive(); }));
    EXPECT_NEAR(distance(game.tank().position(), game.enemies().actors().front().position()), 25, 1.3);
    game.hold(Key::w, false);
    EXPECT_EQ(game.enemies().enemies().front().hitPoints, 2);

    game.run(15.2);
    EXPECT_EQ(game.shield().state(), ShieldState::recharging);
    EXPECT_LT(game.shield().rechargeElapsedTime(), 0.3);
    EXPECT_EQ(game.enemies().enemies().front().hitPoints, 1);
    EXPECT_EQ(game.tank().health(), 10);
}

}  // namespace

}  // namespace vxm::test
