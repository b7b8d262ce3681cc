#include "VXMMapCore/geometry/AimMath.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"
#include "tests/support/EnemyArena.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using test::EnemyArena;
using Reason = EnemyCombatTaskTerminalReason;
using Cause = Reason::Cause;
using testing::_;
using testing::ElementsAre;
using testing::Field;
using testing::Optional;
using Intent = EnemyCombatIntent;

EnemyCombatState& combatOf(Enemy& enemy)
{
    return std::get<EnemyChaseState>(enemy.behavior).combat;
}

TEST(CombatUtility, WeighsTheShotAgainstTheWishToRetreat)
{
    using enum MobRetreatPreference;
    using enum EnemyShotOpportunity;
    using enum EnemyCombatCandidateIneligibility;
    const struct {
        double distance;
        MobRetreatPreference preference;
        EnemyShotOpportunity opportunity;
        Intent selected;
        std::optional<EnemyCombatCandidateIneligibility> whyNoRetreat;
        double standoff = 50;
        bool hasPlan = true;
        bool isExcluded = false;
    } cases[] = {
        {101, eager, notReady, Intent::closeDistance, outsideStandoff},
        {100, eager, notReady, Intent::attack, outsideStandoff},
        {50 - 0.0001, eager, notReady, Intent::attack, outsideStandoff},
        {20, eager, prepared, Intent::createDistance},
        {20, normal, prepared, Intent::attack},
        {20, normal, notReady, Intent::createDistance},
        {20, reluctant, notReady, Intent::attack},
        {20, reluctant, blocked, Intent::createDistance},
        {20, never, blocked, Intent::attack, retreatDisabled, 0},
        {20, eager, blocked, Intent::attack, standoffDisabled, 0},
        {20, eager, blocked, Intent::attack, missingPlan, 50, false},
        {20, eager, blocked, Intent::attack, excludedAfterPlanFailure, 50, false, true},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(&given - cases);
        EnemyCombatSnapshot snapshot{given.distance, given.standoff, 100};
        snapshot.shotOpportunity = given.opportunity;
        snapshot.excludesCreateDistance = given.isExcluded;
        snapshot.retreatPreference = given.preference;
        if (given.opportunity == prepared)
            snapshot.preparedShot.emplace();
        if (given.hasPlan)
            snapshot.createDistancePlan = EnemyCreateDistancePlan({}, {{60, 0}});
        const EnemyCombatDecisionEvidence evidence = EnemyCombatState::selectIntent(snapshot);
        EXPECT_EQ(evidence.selectedIntent, given.selected);
        EXPECT_EQ(evidence.candidates[1].ineligibility, given.whyNoRetreat);
    }
}

/// What an enemy did in five seconds with the tank standing two cells in front of it.
struct Duel {
    explicit Duel(const MobRuntimeConfiguration& persona)
    {
        EnemyArena arena({21, 9});
        const Enemy& enemy = arena.add(persona, {10, 4});
        arena.target.position = arena.centre(12, 4);
        while (arena.time < 5) {
            const bool hasFired = !arena.tick().shots.empty();
            const bool isMoving = enemy.body.velocity != Vector{};
            (isMoving ? shotsOnTheMove : shotsAtRest) += hasFired;
            const double forwardSpeed = dot(enemy.body.velocity, Vector::fromAngle(enemy.heading));
            fastestForward = std::max(fastestForward, forwardSpeed);
            fastestBackward = std::max(fastestBackward, -forwardSpeed);
        }
        finalDistance = distance(enemy.body.position, arena.target.position);
    }

    int shotsOnTheMove = 0;
    int shotsAtRest = 0;
    double fastestForward = 0;
    double fastestBackward = 0;
    double finalDistance = 0;
};

TEST(Combat, AKiterReversesWhileFiring)
{
    const Duel duel(test::kiterPersona());
    EXPECT_GE(duel.shotsOnTheMove, 1);
    EXPECT_EQ(duel.fastestForward, 0);
    EXPECT_NEAR(duel.fastestBackward, 48, 1e-9);
    EXPECT_NEAR(duel.finalDistance, 96, 0.001);
}

TEST(Combat, ACowardTurnsAndDrivesOffBeforeItFires)
{
    const Duel duel(test::cowardPersona());
    EXPECT_EQ(duel.shotsOnTheMove, 0);
    EXPECT_GE(duel.shotsAtRest, 1);
    EXPECT_NEAR(duel.fastestForward, 64, 1e-9);
    EXPECT_EQ(duel.fastestBackward, 0);
    EXPECT_NEAR(duel.finalDistance, 96, 0.001);
}

TEST(Combat, ABrawlerNeverRetreats)
{
    const Duel duel(test::brawlerPersona());
    EXPECT_EQ(duel.shotsAtRest, 4);
    EXPECT_EQ(duel.finalDistance, 32);
}

TEST(Combat, ATargetThatComesCloseEndsAnAttackWithOneSearch)
{
    EnemyArena arena({21, 9});
    Enemy& enemy = arena.add(test::kiterPersona(), {10, 4});
    arena.target.position = arena.centre(17, 4);
    arena.tick();
    ASSERT_TRUE(combatOf(enemy).taskAs<EnemyAttackTaskState>());

    arena.target.position = arena.centre(14, 4);
    arena.tick();
    EXPECT_TRUE(combatOf(enemy).taskAs<EnemyCreateDistanceTaskState>());
    EXPECT_EQ(combatOf(enemy).terminalReason,
              (EnemyCombatTaskTerminalReason{Cause::spacingInvalidated, Intent::attack}));
    EXPECT_EQ(arena.workCounters.routeSearchCount, 1);

    arena.setWalls({{0, 0}});
    EXPECT_FALSE(combatOf(enemy).task);
    EXPECT_THAT(combatOf(enemy).terminalReason, Optional(Field(&Reason::cause, Cause::navigationInvalidated)));
}

TEST(Combat, AFailedRetreatIsNotTriedAgainFromTheSameSpotAtOnce)
{
    EnemyArena arena({21, 9});
    Enemy& enemy = arena.add(test::kiterPersona(), {10, 4});
    arena.target.position = arena.centre(12, 4);
    const EnemyCreateDistancePlan pastTheTarget(arena.target.position, {arena.centre(19, 4)});
    enemy.behavior = EnemyChaseState{.combat = {.task = EnemyCreateDistanceTaskState{pastTheTarget}}};
    arena.tick();
    EXPECT_THAT(combatOf(enemy).terminalReason, Optional(Field(&Reason::cause, Cause::planInvalidated)));
    arena.tick();
    const auto excluded = Field(&EnemyCombatCandidateEvidence::ineligibility,
                                EnemyCombatCandidateIneligibility::excludedAfterPlanFailure);
    EXPECT_THAT(combatOf(enemy).decisionEvidence,
                Optional(Field(&EnemyCombatDecisionEvidence::candidates, ElementsAre(_, excluded, _))));
    EXPECT_EQ(arena.workCounters.routeSearchCount, 0);
    EXPECT_TRUE(arena.runUntil(1, [&] { return combatOf(enemy).taskAs<EnemyCreateDistanceTaskState>(); }));
}

TEST(Combat, ChasersPassAnEnemyInTheirWayOnDifferentSides)
{
    EnemyArena arena({31, 15});
    arena.add(test::turretPersona(), {10, 7});
    arena.add(test::brawlerPersona(), {6, 7}).behavior = EnemyChaseState{};
    arena.add(test::brawlerPersona(), {3, 7}).behavior = EnemyChaseState{};
    arena.target.position = arena.centre(20, 7);
    arena.tick();
    const auto passing = [&](std::size_t index) {
        return *combatOf(arena.enemies[index]).taskAs<EnemyCloseDistanceTaskState>();
    };
    EXPECT_EQ(passing(1).passingWaypoint, (arena.centre(6, 7) + Vector{0, 29}));
    EXPECT_EQ(passing(2).passingWaypoint, (arena.centre(3, 7) + Vector{0, -29}));
    EXPECT_TRUE(arena.runUntil(10, [&] {
        return std::ranges::all_of(std::span(arena.enemies).subspan(1),
                                   [](const Enemy& enemy) { return enemy.nextFireTime > 0; });
    }));
}

/// Puts the target in a glass pocket in the middle of a 13 × 9 arena, which these walls may divide as well.
void shutInGlass(EnemyArena& arena, std::vector<MapCell> solid = {})
{
    for (Int y = 3; y <= 5; ++y) {
        for (Int x = 7; x <= 9; ++x) {
            if (x != 8 || y != 4)
                solid.push_back({x, y});
        }
    }
    arena.world.setSolidCells(solid);
    arena.world.rebuildNavigationGraph();
    arena.target.position = arena.centre(8, 4);
}

MobRuntimeConfiguration glassChaserPersona()
{
    MobRuntimeConfiguration persona = test::brawlerPersona();
    persona.visionDistance = 1000;
    persona.firingRange = 40;
    persona.acquisitionDelay = 1000;
    return persona;
}

/// Adds a chaser whose firing range reaches the target in the glass pocket from no cell of the floor.
Enemy& addShortRangeChaser(EnemyArena& arena, MapCell cell)
{
    MobRuntimeConfiguration persona = glassChaserPersona();
    persona.firingRange = 20;
    Enemy& chaser = arena.add(persona, cell);
    chaser.behavior = EnemyChaseState{};
    return chaser;
}

/// Where a chaser's route ends, which is the spot it has chosen to stand in; without a route, the spot it drives to.
Point routeEnd(const Enemy& enemy)
{
    const auto* route = std::get_if<EnemyRouteFollowingState>(&enemy.navigation);
    if (route && !route->points.empty())
        return route->points.back().position;
    const auto* chase = enemy.behaviorAs<EnemyChaseState>();
    const auto* task = chase ? chase->combat.taskAs<EnemyCloseDistanceTaskState>() : nullptr;
    return task && task->standInSpot ? *task->standInSpot : enemy.body.position;
}

/// Chasers that cannot reach the target choose spots a cell apart at least, none of them between others: traffic
/// keeps enemies that far apart, so those bound for a spot that another holds or heads for would never get in. The
/// nearer chooses first here; the other order is the test after next.
TEST(Combat, ChasersWithNoRouteToTheirTargetChooseSpotsOfTheirOwn)
{
    EnemyArena arena({13, 9});
    shutInGlass(arena);
    // One that stands a little more than half a cell off the middle cell of the pocket's west side.
    arena.add(test::brawlerPersona(), {6, 4}).body.position = arena.centre(6, 4) + Vector{0, 10};
    for (Int column : {3, 2})
        arena.add(glassChaserPersona(), {column, 4}).behavior = EnemyChaseState{};
    arena.tick();

    const Point first = routeEnd(arena.enemies[1]);
    const Point second = routeEnd(arena.enemies[2]);
    for (const Point spot : {first, second}) {
        EXPECT_LE(distance(spot, arena.target.position), 40);
        EXPECT_GE(distance(spot, arena.enemies[0].body.position), MapGrid::tileLength)
            << "a spot at (" << spot.x << ", " << spot.y << ") beside the one that stands there";
    }
    EXPECT_GE(distance(first, second), MapGrid::tileLength);
}

/// A chaser comes no nearer than another that stands and fires in the one way through: it could never get past.
TEST(Combat, AChaserWithNoRouteToItsTargetStopsShortOfAnotherThatBarsTheWay)
{
    std::vector<MapCell> wall;
    for (Int y = 0; y < 9; ++y) {
        if (y != 4)
            wall.push_back({5, y});
    }
    EnemyArena arena({13, 9});
    shutInGlass(arena, wall);
    MobRuntimeConfiguration guard = glassChaserPersona();
    guard.firingRange = 56;
    arena.add(guard, {5, 4}).behavior = EnemyChaseState{};
    arena.add(glassChaserPersona(), {1, 4}).behavior = EnemyChaseState{};
    arena.tick();

    EXPECT_EQ(arena.grid().gridPosition(routeEnd(arena.enemies[1])), (MapCell{4, 4}));
}

/// Of two chasers with no route to their target bound for one spot, the nearer one keeps it, whichever chose first:
/// else one that had it claimed from across the room, held up on its long way round, would keep a spot free beside
/// another that stands out of range and waits for ever.
TEST(Combat, OfTwoChasersWithNoRouteToTheirTargetTheNearerKeepsTheSpot)
{
    EnemyArena arena({13, 9});
    shutInGlass(arena);
    Enemy& far = arena.add(glassChaserPersona(), {1, 4});
    far.behavior = EnemyChaseState{};
    Enemy& near = arena.add(glassChaserPersona(), {4, 4});
    near.behavior = EnemyChaseState{};
    arena.tick();
    EXPECT_EQ(arena.grid().gridPosition(routeEnd(arena.enemies[1])), (MapCell{6, 4}));
    arena.tick();
    EXPECT_EQ(arena.grid().gridPosition(routeEnd(arena.enemies[1])), (MapCell{6, 4}));
    EXPECT_NE(arena.grid().gridPosition(routeEnd(arena.enemies[0])), (MapCell{6, 4}));
}

/// Nor does one take a spot from another that chose it before unless it is half a cell nearer: else, in a crowd, two
/// at much the same distance from two spots took them from each other tick after tick, and each, planning its way
/// afresh with every change, stood where it was, out of range, for a quarter of a minute.
TEST(Combat, AChaserWithNoRouteToItsTargetKeepsItsSpotFromOneHardlyNearer)
{
    EnemyArena arena({13, 9});
    // Of the pocket's west side, only its middle cell is open, and within range.
    shutInGlass(arena, {{6, 3}, {6, 5}});
    const Point spot = arena.centre(6, 4);
    Enemy& holder = arena.add(glassChaserPersona(), {3, 4});
    holder.behavior = EnemyChaseState{};
    combatOf(holder).task = EnemyCloseDistanceTaskState{.standInSpot = spot};
    arena.add(glassChaserPersona(), {4, 2}).behavior = EnemyChaseState{};
    const auto spotOf = [&](std::size_t index) {
        return combatOf(arena.enemies[index]).taskAs<EnemyCloseDistanceTaskState>()->standInSpot;
    };
    // A sixth of a cell nearer.
    ASSERT_LT(distance(arena.enemies[1].body.position, spot), distance(holder.body.position, spot) - 2);
    for (int pass = 0; pass < 3; ++pass) {
        arena.think();
        EXPECT_EQ(spotOf(0), spot) << "pass " << pass;
        EXPECT_NE(spotOf(1), spot) << "pass " << pass;
        EXPECT_TRUE(spotOf(1));
    }
}

/// Of two chasers with no route to their target bound for one spot, one that the crowd has held on its way there for
/// the give-up delay is ranked by the length of its way, not the straight line: one that stands and fires on that line
/// sends it the long way round, and another with a shorter way takes the spot from it. Else the nearer in a straight
/// line kept the spot from one that stood out of range in its way round and deferred to it, while the crowd held it
/// there, and the spot stayed empty for as long as they chased.
TEST(Combat, AChaserWithNoRouteToItsTargetThatTheCrowdHoldsYieldsItsSpotToOneWithAShorterWay)
{
    const auto spotOf = [](const Enemy& enemy) {
        const auto* task = enemy.behaviorAs<EnemyChaseState>()->combat.taskAs<EnemyCloseDistanceTaskState>();
        return task ? task->standInSpot : std::nullopt;
    };
    for (const double heldFor : {0.0, EnemyMetrics::giveUpDelay}) {
        EnemyArena arena({13, 9});
        // Of the floor, only the cell west of the pocket lies within the chasers' range.
        shutInGlass(arena, {{10, 4}, {8, 2}, {8, 6}});
        MobRuntimeConfiguration guard = glassChaserPersona();
        guard.firingRange = 56;
        arena.add(guard, {6, 3}).behavior = EnemyChaseState{};
        MobRuntimeConfiguration persona = glassChaserPersona();
        persona.firingRange = 33;
        const Point spot = arena.centre(6, 4);
        // Two cells from the spot, but round the guard; the other is three cells off, with nothing in its way.
        for (const MapCell cell : {MapCell{6, 2}, MapCell{3, 4}})
            arena.add(persona, cell).behavior = EnemyChaseState{};
        Enemy& roundabout = arena.enemies[1];
        combatOf(roundabout).task =
            EnemyCloseDistanceTaskState{.standInSpot = spot, .held = {roundabout.body.position, arena.time - heldFor}};
        const Enemy& straight = arena.enemies[2];
        // The first tick finds the way round; thereafter one that is held is ranked by that way, or by its memory of
        // it, and one on its way by the straight line.
        for (int tick = 0; tick < 6; ++tick) {
            arena.tick();
            if (tick < 2)
                continue;
            EXPECT_EQ(spotOf(roundabout) == spot, heldFor == 0) << "held for " << heldFor << " s, tick " << tick;
            EXPECT_EQ(spotOf(straight) == spot, heldFor > 0) << "held for " << heldFor << " s, tick " << tick;
        }
        if (heldFor > 0) {
            EXPECT_TRUE(
                arena.runUntil(10, [&] { return distance(straight.body.position, arena.target.position) <= 33; }))
                << "it stood at (" << straight.body.position.x << ", " << straight.body.position.y << ")";
        }
    }
}

/// One that yielded a spot to another with a shorter way remembers its own way there while it stays where it measured
/// it, though it has since followed a route to another contested spot: remembering the last way alone, it forgot the
/// first, took that spot back by the straight line, yielded it again once it had the route, and stood short between
/// the two tick after tick.
TEST(Combat, AChaserWithNoRouteToItsTargetRemembersItsWayToEachContestedSpot)
{
    const auto spotOf = [](const Enemy& enemy) {
        const auto* task = enemy.behaviorAs<EnemyChaseState>()->combat.taskAs<EnemyCloseDistanceTaskState>();
        return task ? task->standInSpot : std::nullopt;
    };
    EnemyArena arena({13, 9});
    // Of the floor, only the cells west and north of the pocket lie within the chasers' range.
    shutInGlass(arena, {{5, 3}, {10, 4}, {8, 6}});
    MobRuntimeConfiguration guard = glassChaserPersona();
    guard.firingRange = 56;
    for (const MapCell cell : {MapCell{6, 3}, MapCell{7, 2}})
        arena.add(guard, cell).behavior = EnemyChaseState{};
    MobRuntimeConfiguration persona = glassChaserPersona();
    persona.firingRange = 33;
    const Point west = arena.centre(6, 4);
    const Point north = arena.centre(8, 2);
    // Nearer the west spot than the other in a straight line, but round the wall and the guards either way.
    for (const MapCell cell : {MapCell{5, 2}, MapCell{3, 4}})
        arena.add(persona, cell).behavior = EnemyChaseState{};
    Enemy& roundabout = arena.enemies[2];
    combatOf(roundabout).task = EnemyCloseDistanceTaskState{
        .standInSpot = west, .held = {roundabout.body.position, arena.time - EnemyMetrics::giveUpDelay}};
    const Enemy& straight = arena.enemies[3];
    for (int pass = 0; pass < 3; ++pass)
        arena.think();
    ASSERT_EQ(spotOf(straight), west);
    ASSERT_EQ(spotOf(roundabout), north);
    // Held on its way north for as long, it has a contested way there too.
    arena.time += EnemyMetrics::giveUpDelay;
    for (int pass = 0; pass < 4; ++pass) {
        arena.think();
        EXPECT_EQ(spotOf(roundabout), north) << "pass " << pass;
        EXPECT_EQ(spotOf(straight), west) << "pass " << pass;
    }
}

/// A chaser with no route to its target goes to its spot round one that stands and fires on the straight way there,
/// as it found the spot: traffic would hold it behind that one for as long as it fired.
TEST(Combat, AChaserWithNoRouteToItsTargetGoesRoundAnotherThatHoldsOnTheWay)
{
    EnemyArena arena({13, 9});
    shutInGlass(arena);
    MobRuntimeConfiguration guard = glassChaserPersona();
    guard.firingRange = 56;
    arena.add(guard, {5, 4}).behavior = EnemyChaseState{};
    Enemy& chaser = arena.add(glassChaserPersona(), {1, 4});
    chaser.behavior = EnemyChaseState{};
    arena.tick();

    const auto* route = std::get_if<EnemyRouteFollowingState>(&chaser.navigation);
    ASSERT_TRUE(route);
    EXPECT_EQ(arena.grid().gridPosition(route->points.back().position), (MapCell{6, 4}));
    for (const EnemyTrajectoryPoint& point : route->points) {
        EXPECT_NE(arena.grid().gridPosition(point.position), (MapCell{5, 4}))
            << "through (" << point.position.x << ", " << point.position.y << ")";
    }
    EXPECT_TRUE(arena.runUntil(20, [&] { return distance(chaser.body.position, arena.target.position) <= 40; }))
        << "it stood at (" << chaser.body.position.x << ", " << chaser.body.position.y << ")";
}

/// A chaser with no route to its target goes to its spot round one out of range that stands where it means to stand,
/// on its own spot or, having given nearer ones up, where it is: that one moves on only for a spot nearer, and traffic
/// held the chaser behind it until it gave its spot up, and the next that chose the spot after it as well.
TEST(Combat, AChaserWithNoRouteToItsTargetGoesRoundAnotherThatStandsOutOfRangeOnTheWay)
{
    for (const bool hasGivenUp : {false, true}) {
        EnemyArena arena({13, 9});
        shutInGlass(arena);
        Enemy& chaser = arena.add(glassChaserPersona(), {1, 4});
        chaser.behavior = EnemyChaseState{};
        combatOf(addShortRangeChaser(arena, {5, 4})).task =
            hasGivenUp ? EnemyCloseDistanceTaskState{.keptFromSpots = {arena.centre(6, 4)}}
                       : EnemyCloseDistanceTaskState{.standInSpot = arena.centre(5, 4)};
        arena.tick();

        const auto* route = std::get_if<EnemyRouteFollowingState>(&arena.enemies[0].navigation);
        ASSERT_TRUE(route) << "it drove straight at the one that stands" << (hasGivenUp ? ", having given up" : "");
        EXPECT_EQ(arena.grid().gridPosition(route->points.back().position), (MapCell{6, 4}));
        for (const EnemyTrajectoryPoint& point : route->points) {
            EXPECT_NE(arena.grid().gridPosition(point.position), (MapCell{5, 4}))
                << "through (" << point.position.x << ", " << point.position.y << ")";
        }
    }
}

/// A chaser with no route to its target that stands where it came as near as the floor allows keeps its spot against
/// spots as near on the pocket's other sides, and leaves it only for one nearer, by half a cell at least. Else it would
/// leave it for a spot no nearer across the crowd whenever the crowd let it, go back and forth, and never stand; and
/// for one a little nearer round the crowd it lost both, the one to another nearer it and its own to another behind.
TEST(Combat, AChaserWithNoRouteToItsTargetKeepsItsSpotUnlessANearerOneIsFree)
{
    struct Case {
        MapCell spot;
        MapCell chosen;
        /// Closes the pocket's other sides.
        std::vector<MapCell> solid;
    };
    std::vector<MapCell> wall;
    for (Int y = 0; y < 9; ++y)
        wall.push_back({10, y});
    // Beyond the wall (11, 4) is the nearest cell to the target, 3 cells from it: (11, 5) is a sixth of a cell
    // farther, (12, 4) a cell.
    const std::vector<Case> cases = {{{10, 4}, {10, 4}, {}},
                                     {{11, 4}, {10, 4}, {{8, 2}, {6, 4}, {8, 6}}},
                                     {{11, 5}, {11, 5}, wall},
                                     {{12, 4}, {11, 4}, wall}};
    for (const auto& [spot, chosen, solid] : cases) {
        EnemyArena arena({13, 9});
        shutInGlass(arena, solid);
        Enemy& chaser = addShortRangeChaser(arena, spot);
        combatOf(chaser).task = EnemyCloseDistanceTaskState{.standInSpot = arena.centre(spot.x, spot.y)};
        arena.tick();

        EXPECT_EQ(arena.grid().gridPosition(routeEnd(chaser)), chosen) << "from (" << spot.x << ", " << spot.y << ")";
        if (spot == chosen) {
            EXPECT_EQ(chaser.body.velocity.length(), 0);
        }
    }
}

/// A chaser with no route to its target stands in its own cell when no free cell is nearer the target, though another
/// stands within a cell of that cell's centre: none can stand there while it does. Else it set off across the crowd
/// for a spot as near on the pocket's far side, which traffic kept it from for minutes.
TEST(Combat, AChaserWithNoRouteToItsTargetStandsInItsOwnCellWhenNoneIsNearer)
{
    EnemyArena arena({13, 9});
    shutInGlass(arena);
    const Point own = arena.centre(10, 4);
    addShortRangeChaser(arena, {10, 4}).body.position = own + Vector{0, -2};
    arena.add(test::brawlerPersona(), {10, 5}).body.position = own + Vector{0, 15.5};
    arena.tick();

    EXPECT_EQ(arena.grid().gridPosition(routeEnd(arena.enemies[0])), (MapCell{10, 4}));
}

/// A chaser with no route to its target goes on to stand on the spot it chose within range, a cell's centre, and holds
/// its ground there, rather than stop where it first comes in range. Else a crowd stood on the edge of range wherever
/// each came to it, with gaps between neighbours too narrow for a body, so that its first row shut the floor within
/// range off from the rest, which stood in a second row beyond range while that floor stayed empty.
TEST(Combat, AChaserWithNoRouteToItsTargetGoesOnToStandOnItsSpotInRange)
{
    EnemyArena arena({13, 9});
    shutInGlass(arena);
    Enemy& chaser = arena.add(glassChaserPersona(), {1, 4});
    chaser.behavior = EnemyChaseState{};
    ASSERT_TRUE(arena.runUntil(20, [&] { return combatOf(chaser).taskAs<EnemyAttackTaskState>() != nullptr; }));

    const Point spot = arena.centre(6, 4);
    EXPECT_LE(distance(chaser.body.position, spot), MapGrid::tileLength / 64)
        << "it stood at (" << chaser.body.position.x << ", " << chaser.body.position.y << ")";
    EXPECT_FALSE(arena.runUntil(1, [&] { return distance(chaser.body.position, spot) > MapGrid::tileLength / 64; }));
}

/// A chaser with no route to its target that has kept within a cell on its way to its spot for a third of the patrol
/// watchdog's delay gives the spot up as one that traffic keeps it from, and, with no spot nearer the target than where
/// it stands, stands there and turns to face the target. Else it pushed against the crowd before it for minutes, on its
/// way round the pocket to a spot no nearer than where it stood, and left that place for the long way round.
TEST(Combat, AChaserWithNoRouteToItsTargetThatTrafficKeepsFromItsSpotStandsWhereItIs)
{
    for (const double heldFor : {0.0, EnemyMetrics::heldDelay}) {
        EnemyArena arena({13, 9});
        shutInGlass(arena);
        // In the cell east of the pocket, nearer the glass than the cell's centre, which is as near the target as the
        // centres of the cells on the pocket's other sides.
        const Point spot = arena.centre(10, 4);
        Enemy& chaser = addShortRangeChaser(arena, {10, 4});
        chaser.body.position = spot + Vector{-5, 0};
        combatOf(chaser).task =
            EnemyCloseDistanceTaskState{.standInSpot = spot, .held = {chaser.body.position, arena.time - heldFor}};
        arena.tick();

        const auto* task = combatOf(chaser).taskAs<EnemyCloseDistanceTaskState>();
        ASSERT_TRUE(task);
        if (heldFor == 0) {
            EXPECT_EQ(task->standInSpot, spot);
            EXPECT_GT(chaser.body.velocity.length(), 0);
            continue;
        }
        EXPECT_EQ(task->keptFromSpots, std::vector<Point>{spot});
        EXPECT_FALSE(task->standInSpot);
        EXPECT_EQ(chaser.body.velocity, Vector{});
        EXPECT_TRUE(arena.runUntil(2, [&] {
            return std::abs(AimMath::wrapAngle((arena.target.position - chaser.body.position).angle() -
                                               chaser.heading)) < 0.2;
        }));
        EXPECT_LT(distance(chaser.body.position, spot + Vector{-5, 0}), MapGrid::tileLength / 64);
    }
}

/// A chaser with no route to its target that was held up on its way to one spot, and turns to another, has not been
/// held up on its way to that one. Else it gave up the spot a step off that it turned to before it had tried it, and
/// thereafter stood short of it for good.
TEST(Combat, AChaserWithNoRouteToItsTargetThatTurnsToAnotherSpotTriesIt)
{
    EnemyArena arena({13, 9});
    shutInGlass(arena);
    Enemy& chaser = addShortRangeChaser(arena, {10, 4});
    chaser.body.position = arena.centre(10, 4) + Vector{-5, 0};
    // A spot in a corner, which the nearer ones round the pocket outrank.
    combatOf(chaser).task = EnemyCloseDistanceTaskState{
        .standInSpot = arena.centre(12, 0), .held = {chaser.body.position, arena.time - EnemyMetrics::heldDelay}};
    arena.tick();

    const auto* task = combatOf(chaser).taskAs<EnemyCloseDistanceTaskState>();
    ASSERT_TRUE(task);
    EXPECT_THAT(task->keptFromSpots, testing::IsEmpty());
    EXPECT_EQ(task->standInSpot, arena.centre(10, 4));
    EXPECT_GT(chaser.body.velocity.length(), 0);
}

/// A chaser with no route to its target follows no passing points, though it has them: they lead to its firing range
/// on a line that no route may follow, and one that another kept from its waypoint stood there for good, short of the
/// free floor within range.
TEST(Combat, AChaserWithNoRouteToItsTargetLeavesItsPassingPointsForTheFloor)
{
    EnemyArena arena({13, 9});
    shutInGlass(arena);
    const Point waypoint = arena.centre(2, 2);
    // One that stands on the waypoint.
    arena.add(test::brawlerPersona(), {2, 2});
    Enemy& chaser = arena.add(glassChaserPersona(), {2, 4});
    chaser.behavior = EnemyChaseState{};
    const Point target = arena.target.position;
    combatOf(chaser).task = EnemyCloseDistanceTaskState{
        .passingWaypoint = waypoint, .passingEndpoint = target + (waypoint - target).normalized() * 39.5};

    EXPECT_TRUE(arena.runUntil(20, [&] { return distance(chaser.body.position, target) <= 40; }))
        << "it stood at (" << chaser.body.position.x << ", " << chaser.body.position.y << ")";
}

/// A chaser with no route to its target that stands on its spot keeps it while another goes by within a cell of it.
/// Else it gave its spot up to one that only passed, and went off across the room for another no nearer.
TEST(Combat, AChaserWithNoRouteToItsTargetKeepsTheSpotItStandsOnWhileAnotherPasses)
{
    EnemyArena arena({13, 9});
    shutInGlass(arena);
    const Point spot = arena.centre(10, 4);
    Enemy& chaser = addShortRangeChaser(arena, {10, 4});
    combatOf(chaser).task = EnemyCloseDistanceTaskState{.standInSpot = spot};
    arena.addTraveling({11, 5}, arena.centre(11, 1)).body.position = spot + Vector{15, 0};
    arena.think();

    EXPECT_EQ(combatOf(arena.enemies[0]).taskAs<EnemyCloseDistanceTaskState>()->standInSpot, spot);
    EXPECT_EQ(arena.enemies[0].body.velocity, Vector{});
}

/// A chaser with no route to its target stands on the spot it chose a cell away, beside one that stands and fires,
/// however it faced. On a route it was turned off its way by traffic, planned again from where it had got to, went back
/// to its own cell's centre, set off again and circled the spot for as long as it tried.
TEST(Combat, AChaserWithNoRouteToItsTargetStandsOnASpotACellAway)
{
    struct Case {
        MapCell from;
        double heading;
    };
    for (const auto& [from, heading] : {Case{{11, 7}, 0}, Case{{12, 7}, -2}, Case{{10, 8}, 0}, Case{{11, 8}, -2}}) {
        EnemyArena arena({13, 9});
        // Of the floor round the pocket, only the cell where one stands and fires lies within the chaser's range, and
        // the nearest free cell is the one south of it.
        shutInGlass(arena, {{6, 2},
                            {6, 3},
                            {6, 4},
                            {6, 5},
                            {6, 6},
                            {7, 2},
                            {8, 2},
                            {9, 2},
                            {10, 2},
                            {7, 6},
                            {8, 6},
                            {9, 6},
                            {10, 3},
                            {10, 4}});
        MobRuntimeConfiguration guard = glassChaserPersona();
        guard.firingRange = 56;
        arena.add(guard, {10, 5}).behavior = EnemyChaseState{};
        Enemy& chaser = arena.add(glassChaserPersona(), from, heading);
        chaser.behavior = EnemyChaseState{};
        const Point spot = arena.centre(10, 6);
        arena.tick();
        ASSERT_EQ(routeEnd(chaser), spot);

        EXPECT_TRUE(
            arena.runUntil(30, [&] { return distance(chaser.body.position, spot) <= MapGrid::tileLength / 64; }))
            << "from (" << from.x << ", " << from.y << ") it stood at (" << chaser.body.position.x << ", "
            << chaser.body.position.y << ")";
    }
}

/// The target stands in a pocket that routes cannot enter but sight crosses, like glass. A chaser that sees it comes
/// within its firing range by the nearest free floor instead of standing where it first saw it, and once there stands
/// still and only turns to face it.
TEST(Combat, AChaserWithNoRouteToItsTargetComesAsNearAsTheFloorAllows)
{
    EnemyArena arena({13, 9});
    shutInGlass(arena);
    Enemy& enemy = arena.add(glassChaserPersona(), {1, 4});
    enemy.behavior = EnemyChaseState{};
    ASSERT_FALSE(arena.world.hasGridPath(enemy.body.position, arena.target.position));

    EXPECT_TRUE(arena.runUntil(10, [&] { return distance(enemy.body.position, arena.target.position) <= 40; }))
        << "it stood " << distance(enemy.body.position, arena.target.position) << " points off";
    arena.runUntil(2, [] { return false; });
    EXPECT_EQ(enemy.body.velocity, Vector{});
    EXPECT_LE(distance(enemy.body.position, arena.target.position), 40);
    EXPECT_LT(std::abs(AimMath::wrapAngle((arena.target.position - enemy.body.position).angle() - enemy.heading)), 0.2);
}

/// The glass pocket of `shutInGlass`, with walls that stop sight as well, so that the target is in sight from the floor
/// only through glass.
void shutInGlassBehindWalls(EnemyArena& arena, std::set<MapCell> walls, std::set<MapCell> glass = {})
{
    for (Int y = 3; y <= 5; ++y) {
        for (Int x = 7; x <= 9; ++x) {
            if (x != 8 || y != 4)
                glass.insert({x, y});
        }
    }
    arena.setWalls(std::move(walls), glass);
    arena.target.position = arena.centre(8, 4);
}

/// A chaser with no route to its target that sees it through a window in a wall, whose only doorway lies out of sight,
/// goes round by the doorway and comes within range, chasing the target all the way: one that lost the target on its
/// first step went back to its post, saw the target again and set off again, on and on, as chasers did among pillars.
/// A target that moves while the wall hides it is lost as ever: the chaser knows only where it saw it.
TEST(Combat, AChaserWithNoRouteToItsTargetChasesItOutOfSightOnItsWay)
{
    std::set<MapCell> wall;
    for (Int y = 0; y < 9; ++y) {
        if (y != 4 && y != 7)
            wall.insert({5, y});
    }
    for (const bool targetMoves : {false, true}) {
        EnemyArena arena({13, 9});
        shutInGlassBehindWalls(arena, wall, {{5, 4}});
        Enemy& chaser = arena.add(glassChaserPersona(), {4, 4});
        chaser.behavior = EnemyChaseState{};
        ASSERT_FALSE(arena.world.hasGridPath(chaser.body.position, arena.target.position));

        bool chased = true;
        const auto near = [&] {
            chased &= chaser.behaviorAs<EnemyChaseState>() != nullptr;
            return distance(chaser.body.position, arena.target.position) <= 40;
        };
        if (!targetMoves) {
            EXPECT_TRUE(arena.runUntil(20, near))
                << "it stood at (" << chaser.body.position.x << ", " << chaser.body.position.y << ")";
            EXPECT_TRUE(chased);
            continue;
        }
        // On its way to the doorway, out of sight of the window.
        arena.runUntil(1, [&] {
            near();
            return false;
        });
        ASSERT_TRUE(chased);
        arena.target.position = arena.centre(9, 5);
        EXPECT_TRUE(arena.runUntil(1, [&] { return chaser.behaviorAs<EnemyChaseState>() == nullptr; }))
            << "it chased a target that moved out of its sight";
    }
}

/// Among pillars, the way to the floor in range runs through gaps one cell wide, which a chaser gets through only near
/// the middle of the way. One that stood off the middle, on a route that brought it back there, drove straight at its
/// spot as soon as the straight way was clear by a hair, turned it off the middle again, and went back to the route,
/// to and fro, until it gave the spot up.
TEST(Combat, AChaserWithNoRouteToItsTargetGetsThroughAGapOneCellWideFromOffTheMiddle)
{
    MobRuntimeConfiguration persona = glassChaserPersona();
    persona.firingRange = 56;
    for (const double off : {-1.4, -1.1, -0.8, 0.8, 1.1, 1.4}) {
        EnemyArena arena({13, 9});
        shutInGlassBehindWalls(arena, {{3, 3}, {3, 5}, {5, 3}, {5, 5}});
        arena.add(persona, {6, 4}).behavior = EnemyChaseState{};
        Enemy& chaser = arena.add(persona, {4, 4});
        chaser.body.position = arena.centre(4, 4) + Vector{-3, off};
        chaser.behavior = EnemyChaseState{};

        EXPECT_TRUE(arena.runUntil(10, [&] { return distance(chaser.body.position, arena.target.position) <= 56; }))
            << "from " << off << " off the middle it stood at (" << chaser.body.position.x << ", "
            << chaser.body.position.y << ")";
    }
}

/// Among pillars a chaser's spot may lie in a gap one cell wide round a corner, which it enters only along the line
/// through the gap. One that came round the corner on a route faced across the gap, swung towards its spot as it drove,
/// left the line for the pillars, lost the straight way, turned back along the route to the line and found the straight
/// way again, to and fro, a step short of the gap, until it gave the spot up and stood out of range for good.
TEST(Combat, AChaserWithNoRouteToItsTargetTurnsIntoAGapOneCellWideRoundACorner)
{
    MobRuntimeConfiguration persona = glassChaserPersona();
    persona.firingRange = 60;
    std::set<MapCell> pillars;
    for (Int x = 1; x < 13; x += 2)
        pillars.insert({x, 1});
    for (const Int column : {3, 4, 5, 11, 12}) {
        for (const double heading : {0.0, pi / 2, pi}) {
            EnemyArena arena({13, 9});
            shutInGlassBehindWalls(arena, pillars);
            Enemy& chaser = arena.add(persona, {column, 0}, heading);
            chaser.behavior = EnemyChaseState{};
            ASSERT_FALSE(arena.world.hasGridPath(chaser.body.position, arena.target.position));
            EXPECT_TRUE(arena.runUntil(15, [&] { return distance(chaser.body.position, arena.target.position) <= 60; }))
                << "from (" << column << ", 0), facing " << heading << ", it stood at (" << chaser.body.position.x
                << ", " << chaser.body.position.y << ")";
        }
    }
}

/// A turret is an obstacle the size of its body, as traffic treats it: a one-cell doorway whose mouth lies beside one
/// is as open as any to a chaser that sees its target through it, and the chaser comes within range, on either side of
/// it.
TEST(Combat, AChaserGoesThroughADoorwayBesideATurret)
{
    for (const Int turretRow : {2, 4}) {
        EnemyArena arena({15, 7});
        test::wallWithGapBesideTurret(arena, {6, turretRow});
        arena.target.position = arena.centre(9, 3);
        Enemy& chaser = arena.add(glassChaserPersona(), {2, 3});
        chaser.behavior = EnemyChaseState{};

        EXPECT_TRUE(arena.runUntil(15, [&] { return distance(chaser.body.position, arena.target.position) <= 40; }))
            << "with the turret in row " << turretRow << " it stood at (" << chaser.body.position.x << ", "
            << chaser.body.position.y << ")";
    }
}

}  // namespace
}  // namespace vxm
