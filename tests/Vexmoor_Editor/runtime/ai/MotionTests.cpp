#include "Vexmoor_Editor/runtime/ai/motion/MotionReports.h"
#include "Vexmoor_Editor/runtime/ai/motion/MovementRecovery.h"
#include "tests/support/EnemyArena.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using test::EnemyArena;
using ::testing::HasSubstr;
using traffic::Disposition;
using traffic::LimitingConstraints;

TEST(EnemyMotion, ATickWithoutDurationResolvesNothing)
{
    EnemyArena arena({15, 5});
    Enemy& enemy = arena.add(test::brawlerPersona(), {1, 2});
    enemy.body.velocity = {10, 0};
    arena.target.position = arena.centre(10, 2);
    EXPECT_TRUE(arena.think(0).anyEnemySeesPlayer);
    EXPECT_EQ(enemy.body.velocity, Vector{});
    EXPECT_EQ(arena.workCounters.motionRequestCount, 0);
}

TEST(EnemyMotion, ExtremePersonasStayFiniteAndInsideTheMap)
{
    const MapGrid grid{12, 12};
    for (const double speed : {1e-160, 1e-3, 1e4, 1e154}) {
        for (const double turnRate : {1e-300, 3.0, 1e306}) {
            RandomGenerator generator(2);
            EnemyArena arena(grid, test::randomWalls(grid, 0.1, generator));
            MobRuntimeConfiguration persona = test::kiterPersona();
            MobileMobRuntimeConfiguration& mobile = *persona.archetype.mobile;
            mobile.initialState = MobInitialState::patrol;
            mobile.patrolSpeed = mobile.chaseSpeed = mobile.reverseSpeed = speed;
            mobile.turnRate = turnRate;
            for (int count = 0; count < 5; ++count)
                arena.add(persona, arena.randomOpenCell(generator));
            test::WanderingTarget tank(arena, generator);
            for (; arena.time < 5; tank.advance())
                arena.tick();
            for (const Enemy& enemy : arena.enemies)
                EXPECT_TRUE(grid.mapRect().contains(enemy.body.position)) << speed << ", " << turnRate;
        }
    }
}

TEST(MovementRecovery, GivesUpADirectionWithoutProgressAndEndsInTheClear)
{
    using enum traffic::NavigationEffect;
    EnemyArena arena({5, 5});
    Enemy& enemy = arena.add(test::brawlerPersona(), {2, 2});
    EnemyMotionPlan motion;
    const auto update = [&](double time, traffic::NavigationEffect effect) {
        return updateMovementRecovery(enemy, motion, effect, {arena.world, arena.workCounters, {}, time});
    };
    update(0, recover);
    EXPECT_FALSE(enemy.recovery) << "a holding enemy never starts one";

    motion.intent.context = EnemyMotionContext::navigating(7.25, EnemyRouteMotionOwner::patrol);
    update(0, recover);
    EXPECT_EQ(update(0.3, recover), RecoveryAction::none);
    EXPECT_EQ(update(0.35, recover), RecoveryAction::advanceEscape);
    motion.snapshot.heading = radians(3);
    EXPECT_EQ(update(2, recover), RecoveryAction::none);
    EXPECT_EQ(description(enemy.recovery),
              "purpose: navigate, routeOwner: patrol, clearanceRadius: 7.250, failedManeuvers: 1, "
              "lastProgressTime: 2.000");

    EXPECT_EQ(update(3, advance), RecoveryAction::resetNavigation);
    motion.intent.velocity = {1, 0};
    EXPECT_EQ(update(3, advance), RecoveryAction::none);
    EXPECT_FALSE(enemy.recovery);
}

TEST(PatrolWatchdog, ReportsEachStallOnce)
{
    Enemy enemy({7}, "scout", test::brawlerPersona(), {1, 2}, 0.5);
    enemy.behavior = EnemyPatrolState{EnemyPatrolState::Traveling{{40, -8}}};
    enemy.navigation = EnemyRouteFollowingState{.points = {{}, {}}, .pointIndex = 1, .bestRemainingDistance = 40};
    const traffic::Command command{.disposition = Disposition::yielding,
                                   .limitingConstraints = {LimitingConstraints::traffic}};
    const auto watch = [&](double time) { return updatePatrolWatchdog(enemy, command, {32, 0}, time); };
    EXPECT_FALSE(watch(0));
    enemy.body.position.x += 0.5;
    EXPECT_FALSE(watch(29.9));
    EXPECT_EQ(watch(30), "Patrol enemy made no positional progress for 30.0 seconds.\n"
                         "enemyID=7 definitionID=scout\n"
                         "position=(1.500, 2.000) heading=0.50000 destination=(40.000, -8.000)\n"
                         "velocity=(0.000, 0.000) desiredVelocity=(32.000, 0.000)\n"
                         "navigation=following(point: 1/2, commandedSpeed: 0.000, bestRemainingDistance: 40.000, "
                         "bestHeadingError: inf, lastProgressTime: 0.000, recoveryAttempted: false) "
                         "disposition=yielding constraints=traffic\n"
                         "recovery=none");
    EXPECT_FALSE(watch(90));
    enemy.body.position.x += 0.5;
    EXPECT_FALSE(watch(91));
    EXPECT_TRUE(watch(121));
}

/// A turret stands beside a patroller's way, and then walls that its routes know nothing of box the patroller in. A
/// turret is no traffic that clears; the patroller gives destinations up from within its cell, and the watchdog
/// reports the stall across them, once.
TEST(PatrolWatchdog, ReportsAStallThatWallsCauseBesideAStandingNeighbour)
{
    EnemyArena arena({15, 5});
    arena.add(test::turretPersona(), {6, 1});
    const Point destination = arena.centre(12, 2);
    Enemy& enemy = arena.addTraveling({4, 2}, destination);
    const auto traveling = [&] { return test::travelingLeg(enemy); };
    ASSERT_TRUE(arena.runUntil(5, [&] { return enemy.body.position.x > arena.centre(8, 2).x; })) << "it gets past";
    ASSERT_TRUE(traveling());
    EXPECT_FALSE(traveling()->approach.trafficLimitTime) << "a turret that stands in its way is no traffic";

    const MapCell boxed = arena.grid().gridPosition(enemy.body.position);
    std::vector<MapCell> walls;
    for (const MapCell step : {MapCell{-1, -1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}})
        walls.push_back({boxed.x + step.x, boxed.y + step.y});
    arena.world.setSolidCells(walls);
    std::vector<std::string> reports;
    while (reports.empty() && arena.time < 40) {
        reports = arena.think().diagnostics.errors;
        arena.move();
    }
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].starts_with("Patrol enemy made no positional progress")) << reports[0];
    EXPECT_TRUE(enemy.behaviorAs<EnemyPatrolState>());
}

/// Giving a destination up from the same spot is no progress: the stall is reported across the legs, arrivals in the
/// same cell among them, and an arrival elsewhere ends the watch.
TEST(PatrolWatchdog, WatchesAcrossDestinationsGivenUpAndStopsAtAnArrivalElsewhere)
{
    Enemy enemy({7}, "scout", test::brawlerPersona(), {1, 2}, 0.5);
    const traffic::Command command{.disposition = Disposition::yielding,
                                   .limitingConstraints = {LimitingConstraints::traffic}};
    const auto watch = [&](double time) { return updatePatrolWatchdog(enemy, command, {32, 0}, time); };
    const auto leg = [&](EnemyPatrolState::Leg next) { enemy.behavior = EnemyPatrolState{next}; };
    leg(EnemyPatrolState::Traveling{{40, -8}});
    EXPECT_FALSE(watch(0));
    leg(EnemyPatrolState::Dwelling{15.5, Point{40, -8}});
    EXPECT_FALSE(watch(15));
    leg(EnemyPatrolState::ChoosingDestination{Point{40, -8}});
    EXPECT_FALSE(watch(15.5));
    leg(EnemyPatrolState::Traveling{{8, 8}});
    enemy.body.position = {8, 8};
    leg(EnemyPatrolState::Dwelling{20.5});
    EXPECT_FALSE(watch(20));
    leg(EnemyPatrolState::ChoosingDestination{});
    EXPECT_FALSE(watch(20.5)) << "it reached the centre of its cell, and is watched on";
    leg(EnemyPatrolState::Traveling{{-40, 8}});
    EXPECT_FALSE(watch(29.9));
    const auto report = watch(30);
    ASSERT_TRUE(report);
    EXPECT_THAT(*report, HasSubstr("destination=(-40.000, 8.000)"));
    EXPECT_THAT(*report, HasSubstr("constraints=traffic"));

    enemy.body.position = {-40, 8};
    leg(EnemyPatrolState::Dwelling{31});
    watch(31);
    EXPECT_FALSE(enemy.patrolWatchdog) << "an arrival elsewhere ends the watch";
}

/// Rocking to and fro by more than a sixteenth of a cell, but within one cell, is no progress either: it is reported
/// once, and moving a whole cell starts the watch afresh.
TEST(PatrolWatchdog, ReportsAPatrollerThatRocksWithinACellOnce)
{
    Enemy enemy({7}, "scout", test::brawlerPersona(), {0, 0}, 0.5);
    enemy.behavior = EnemyPatrolState{EnemyPatrolState::Traveling{{40, -8}}};
    const traffic::Command command{};
    std::size_t reports = 0;
    for (double time = 0; time < 60; time += 0.5) {
        enemy.body.position.x = std::fmod(time, 1) == 0 ? 0 : 3;
        reports += updatePatrolWatchdog(enemy, command, {}, time).has_value();
        if (time == 29.5) {
            EXPECT_EQ(reports, 0U);
        }
    }
    EXPECT_EQ(reports, 1U);
    enemy.body.position.x = 16;
    EXPECT_FALSE(updatePatrolWatchdog(enemy, command, {}, 60));
    EXPECT_FALSE(updatePatrolWatchdog(enemy, command, {}, 89.9));
    EXPECT_TRUE(updatePatrolWatchdog(enemy, command, {}, 90));
}

/// A patroller that a turret shuts in a pocket patrols only to its own cell and stands there. It is still stalled: the
/// watchdog watches it across those legs and reports it once, saying what holds it.
TEST(PatrolWatchdog, ReportsAPatrollerThatTurretsShutInOnceAndSaysSo)
{
    EnemyArena arena({6, 3}, test::wallsOf({"######", "...#..", "######"}));
    arena.add(test::turretPersona(), {2, 1});
    Enemy& enemy = arena.add(test::patrollerPersona(), {0, 1});
    std::vector<std::string> reports;
    while (arena.time < 95) {
        std::ranges::copy(arena.think().diagnostics.errors, std::back_inserter(reports));
        arena.move();
    }
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_THAT(reports[0], HasSubstr("enemyID=" + std::to_string(enemy.id.rawValue)));
    EXPECT_THAT(reports[0], HasSubstr("destination=(-40.000, 0.000)"));
    EXPECT_TRUE(reports[0].ends_with("\nShut in: no route leads out of its cell.")) << reports[0];
    EXPECT_LT(distance(enemy.body.position, arena.centre(0, 1)), 1);
    EXPECT_TRUE(enemy.patrolWatchdog);
}

TEST(SlowResolutionReporter, WritesAtMostOneLineASecond)
{
    const std::array commands{
        traffic::Command{.disposition = Disposition::avoiding,
                         .limitingConstraints = {LimitingConstraints::environment, LimitingConstraints::traffic}},
        traffic::Command{.limitingConstraints = {LimitingConstraints::traffic}}, traffic::Command{}};
    SlowResolutionReporter reporter;
    const auto report = [&](double start, double end) { return reporter.report(start, end, commands, {3, 3, 2, 1}); };
    EXPECT_FALSE(report(0, 0.0039));
    EXPECT_EQ(report(0, 0.004), "Enemy motion resolution took 4.000 ms for 3 actors; avoiding=1 yielding=0 "
                                "environmentLimited=1 trafficLimited=2 broadPhasePairs=2/3 interactionPairs=1");
    EXPECT_FALSE(report(0.5, 0.6));
    EXPECT_TRUE(report(1.1, 1.2));
}

}  // namespace
}  // namespace vxm
