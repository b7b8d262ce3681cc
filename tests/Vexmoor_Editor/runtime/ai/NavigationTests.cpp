#include "VXMMapCore/geometry/MapLaserTopology.h"
#include "Vexmoor_Editor/runtime/ai/navigation/CreateDistanceTraversal.h"
#include "Vexmoor_Editor/runtime/ai/navigation/EnemyNavigator.h"
#include "Vexmoor_Editor/runtime/ai/navigation/SweptCircle.h"
#include "Vexmoor_Editor/runtime/ai/planning/RouteProgress.h"
#include "tests/support/EnemyArena.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string_view>

namespace vxm {
namespace {

using test::EnemyArena;
using test::wallsOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;

EnemyTick tickOf(EnemyArena& arena)
{
    return {arena.world, arena.workCounters, arena.target, arena.time, EnemyArena::tickDuration};
}

EnemyNavigationState routeIn(EnemyArena& arena, Point start, Point goal)
{
    return EnemyNavigator(tickOf(arena)).buildRoute({start, goal, {.maximumSpeed = 64, .turnRate = pi}, 20});
}

/// The cells of so many patrol destinations drawn one after another.
std::set<MapCell> patrolDestinations(const EnemyArena& arena, const EnemyTick& tick, const Enemy& enemy,
                                     RandomGenerator& generator, int draws)
{
    std::set<MapCell> cells;
    for (int draw = 0; draw < draws; ++draw)
        cells.insert(
            arena.grid().gridPosition(EnemyNavigator(tick).randomPatrolDestination(enemy, generator).value().position));
    return cells;
}

TEST(EnemyNavigationGraph, CellsCostMoreNearWallsAndTheBorder)
{
    const EnemyArena arena({7, 7}, {{3, 3}});
    const EnemyNavigationGraph& graph = *arena.world.navGraph();
    EXPECT_FALSE(graph.hasNode({3, 3}));
    EXPECT_EQ(graph.traversalCost({0, 3}), 3.63671875f);
    EXPECT_EQ(graph.traversalCost({3, 2}), 3.63671875f);
    EXPECT_NEAR(graph.traversalCost({2, 2}), 1.8215, 1e-4);
    EXPECT_EQ(graph.traversalCost({1, 1}), 1);
}

TEST(EnemyNavigationGraph, TiesGoToTheLowerIndex)
{
    const EnemyArena arena({5, 5});
    EXPECT_THAT(arena.world.navGraph()->findPath({1, 1}, {2, 2}),
                ElementsAre(MapCell{1, 1}, MapCell{2, 1}, MapCell{2, 2}));
}

/// Turrets never move: routes go round the cells they stand on, and a turret that closes the only way leaves none.
TEST(EnemyGridPath, GoesRoundClosedCellsAndFindsNoneWhereTheyCutTheWay)
{
    const EnemyArena arena({5, 3}, wallsOf({".....", ".#...", "....."}));
    const Point start = arena.centre(0, 1);
    const Point goal = arena.centre(4, 1);
    const std::vector<MapCell> oneSide{{2, 0}};
    const std::vector<MapCell> bothSides{{2, 0}, {2, 2}};
    const auto cells = [&](const std::vector<Point>& points) {
        std::vector<MapCell> result;
        for (const Point point : points)
            result.push_back(arena.grid().gridPosition(point));
        return result;
    };
    const auto path = arena.world.gridPath(start, goal, oneSide);
    ASSERT_TRUE(path);
    EXPECT_THAT(cells(*path), Not(Contains(MapCell{2, 0})));
    EXPECT_THAT(cells(*path), Contains(MapCell{2, 2}));
    EXPECT_TRUE(arena.world.hasGridPath(start, goal, oneSide));
    EXPECT_FALSE(arena.world.gridPath(start, goal, bothSides));
    EXPECT_FALSE(arena.world.hasGridPath(start, goal, bothSides));
    EXPECT_FALSE(arena.world.hasGridPath(start, arena.centre(2, 0), oneSide)) << "nor onto a closed cell";
    EXPECT_TRUE(arena.world.hasGridPath(start, goal)) << "without closed cells the way is open";
}

TEST(EnemyNavigationGraph, PathsAreAsCheapAsExhaustiveRelaxationFinds)
{
    RandomGenerator generator(3);
    const MapGrid grid{14, 11};
    for (int level = 0; level < 10; ++level) {
        const EnemyArena arena(grid, test::randomWalls(grid, 0.35, generator));
        const EnemyNavigationGraph& graph = *arena.world.navGraph();
        const MapCell start = arena.randomOpenCell(generator);
        std::map<MapCell, double> cheapest{{start, 0}};
        for (std::size_t round = 0; round < grid.cellCount(); ++round) {
            for (const auto& [cell, cost] : cheapest) {
                const auto [x, y] = cell;
                for (const MapCell next : {MapCell{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                    if (!graph.hasNode(next))
                        continue;
                    double& best = cheapest.try_emplace(next, infinity).first->second;
                    best = std::min(best, cost + graph.traversalCost(next));
                }
            }
        }
        for (std::size_t index = 0; index < grid.cellCount(); ++index) {
            const std::vector<MapCell> path = graph.findPath(start, grid.cell(index));
            ASSERT_EQ(!path.empty(), cheapest.contains(grid.cell(index)));
            if (path.empty())
                continue;
            double cost = 0;
            for (const MapCell cell : std::span(path).subspan(1))
                cost += graph.traversalCost(cell);
            EXPECT_EQ(cost, cheapest[grid.cell(index)]);
        }
    }
}

TEST(EnemyClearance, TouchingBlocksAndOnlyBackingOutIsAllowed)
{
    // The wall spans -8...8 and the map -56...56.
    const EnemyArena arena({7, 7}, {{3, 3}});
    const struct {
        const char* name;
        Point from, to;
        bool isClear;
    } cases[] = {
        {"standing at exactly the radius", {15.5, 0}, {15.5, 0}, false},
        {"standing just beyond", {15.51, 0}, {15.51, 0}, true},
        {"right through", {-40, 0.1}, {40, 0.2}, false},
        {"grazing", {-40, 15.5}, {40, 15.5}, false},
        {"past the corner", {30, 0}, {0, 30}, true},
        {"backing out", {12, 0}, {13, 0}, true},
        {"deeper", {12, 0}, {11, 0}, false},
        {"along", {12, 0}, {12, 2}, false},
        {"out by the far side", {12, 0}, {-30, 0}, false},
        {"up to the border", {30, 30}, {48.5, 30}, true},
        {"over the border", {30, 30}, {48.6, 30}, false},
        {"back from the border", {-52, 30}, {-51, 30}, true},
        {"staying at the border", {-52, 30}, {-52, 30}, false},
        {"far away", {30, 30}, {1e300, 30}, false},
    };
    for (const auto& [name, from, to, isClear] : cases)
        EXPECT_EQ(arena.world.enemyMovementClearance(from, to, 7), isClear) << name;
}

TEST(EnemyClearance, LongMovesMissNoWall)
{
    RandomGenerator generator(5);
    const MapGrid grid{24, 24};
    const EnemyArena arena(grid, test::randomWalls(grid, 0.03, generator));
    const auto randomPoint = [&] { return Point{generator.uniform(-170, 170), generator.uniform(-170, 170)}; };
    for (int trial = 0; trial < 3000; ++trial) {
        const SweptCircle sweep{randomPoint(), randomPoint(), trial % 2 ? 7.5 : 15.5};
        const bool isClear =
            std::ranges::none_of(arena.walls(), [&](MapCell wall) { return sweep.isBlockedBy(grid.square(wall)); });
        ASSERT_EQ(arena.world.enemyMovementClearance(sweep.start, sweep.end, sweep.radius - 0.5), isClear) << trial;
    }
}

TEST(EnemyClearance, ABeamBlocksOnlyItsThinRectangleButClosesWholeCellsToRoutes)
{
    EnemyArena arena({5, 5}, {{0, 2}, {4, 2}});
    const std::array beams{MapLaserConnection({"laser", {0, 2}}, {"laser", {4, 2}})};
    arena.world.setActiveBeams(beams);
    arena.world.rebuildNavigationGraph();
    EXPECT_TRUE(arena.world.enemyMovementClearance({0, 30}, {0, 8.6}, 7));
    EXPECT_FALSE(arena.world.enemyMovementClearance({0, 30}, {0, 8.5}, 7));
    EXPECT_FALSE(arena.world.gridPath({0, 32}, {0, -32}));

    arena.world.setActiveBeams({});
    arena.world.rebuildNavigationGraph();
    EXPECT_TRUE(arena.world.enemyMovementClearance({0, 30}, {0, -30}, 7));
    EXPECT_TRUE(arena.world.gridPath({0, 32}, {0, -32}));
}

TEST(EnemyGridPath, EndsAtTheGoalOrAsNearAsThereIsRoom)
{
    const EnemyArena arena({5, 3}, {{4, 1}});
    const Point start = arena.centre(1, 1);
    const Point middle = arena.centre(2, 1);
    const Point last = arena.centre(3, 1);
    const Vector aside{4, 0};
    EXPECT_THAT(arena.world.gridPath(start, start), Optional(IsEmpty()));
    EXPECT_THAT(arena.world.gridPath(start, middle + aside), Optional(ElementsAre(middle, middle + aside)));
    EXPECT_THAT(arena.world.gridPath(start, last + aside), Optional(ElementsAre(middle, last)));
    EXPECT_THAT(arena.world.gridPath(last - aside, last + aside), Optional(ElementsAre(last)));
    EXPECT_THAT(arena.world.gridPath(last, last + aside), Optional(IsEmpty()));
    EXPECT_FALSE(arena.world.gridPath(last + aside, last + aside));
    EXPECT_FALSE(arena.world.gridPath(start, arena.centre(4, 1)));
}

TEST(EnemyNavigator, PullsOpenFloorTightAndFitsThroughALevelOneCellHigh)
{
    for (const auto& [height, radius] : {std::pair{5, 15.0}, {1, 7.25}}) {
        EnemyArena arena({9, height});
        const Point goal = arena.centre(7, height / 2);
        const auto route = std::get<EnemyRouteFollowingState>(routeIn(arena, arena.centre(1, height / 2), goal));
        EXPECT_THAT(route.points, ElementsAre(EnemyTrajectoryPoint{goal, 64, 0, radius, true}));
        EXPECT_EQ(route.commandedSpeed, 20);
        EXPECT_EQ(route.bestRemainingDistance, 96);
    }
}

TEST(EnemyNavigator, RoundsACornerAtASpeedThatCanBeTurnedAndBrakedFor)
{
    EnemyArena arena({5, 5});
    const std::array anchors{EnemyRouteAnchor{{0, 0}, 7}, EnemyRouteAnchor{{0, 16}, 7.25}};
    // A missing trajectory throws, which fails the test.
    const auto points =
        trajectory(arena.world, anchors, {-16, 0}, {64, pi}).value();  // NOLINT(bugprone-unchecked-optional-access)
    const double radius = 0.45 * 16;
    ASSERT_EQ(points.size(), 14U);
    EXPECT_EQ(points.front().segmentSpeedLimit, 64);
    EXPECT_EQ(points.front().clearanceRadius, 7);
    for (const EnemyTrajectoryPoint& point : std::span(points).first(13)) {
        EXPECT_NEAR(distance(point.position, {-radius, radius}), radius, 1e-9);
        EXPECT_NEAR(point.speedLimit, 0.85 * pi * radius, 1e-9);
    }
    EXPECT_TRUE(points.back().requiresStop);
}

TEST(EnemyNavigator, RecentresAnEnemyThatTouchesAWallAndWaitsWhenThereIsNoWay)
{
    EnemyArena arena({5, 3}, wallsOf({"...#.", "...#.", "...#."}));
    const Point centre = arena.centre(2, 1);
    const auto route = std::get<EnemyRouteFollowingState>(routeIn(arena, centre + Vector{2, 0}, arena.centre(0, 1)));
    EXPECT_EQ(route.points.front(), (EnemyTrajectoryPoint{centre, 64, 0, 7, true}));
    EXPECT_EQ(route.commandedSpeed, 0);

    EXPECT_EQ(description(routeIn(arena, centre, arena.centre(4, 1))), "waitingToRetry(time: 1.000, reason: noRoute)");
    EXPECT_EQ(arena.workCounters.routeSearchCount, 2);
}

/// In a lane one cell wide, an enemy a hair too near a wall to set off gets back on its line beside it. Its cell's
/// centre lies behind it, where a neighbour that waits to follow it through would hold it up for good.
TEST(EnemyNavigator, PutsAnEnemyBackOnItsLineBesideItAndNotBackAtTheCentreBehindIt)
{
    EnemyArena arena({9, 1});
    const Point centre = arena.centre(3, 0);
    const auto route = std::get<EnemyRouteFollowingState>(routeIn(arena, centre + Vector{5, 0.4}, arena.centre(7, 0)));
    EXPECT_EQ(route.points.front(), (EnemyTrajectoryPoint{centre + Vector{5, 0}, 64, 0, 7, true}));
    EXPECT_EQ(route.points.back().position, arena.centre(7, 0));
    EXPECT_EQ(route.commandedSpeed, 0);
}

/// At a bend out of a lane one cell wide, an enemy a hair too near a wall to set off, level with its cell's centre on
/// the way out but a few points along the lane from it, steps sideways onto its line rather than along the lane to the
/// centre, where a neighbour that waits for it to leave would hold it up for good.
TEST(EnemyNavigator, PutsAnEnemyBackOnItsLineAcrossTheWayOutOfALaneAndNotAlongTheLaneToTheCentre)
{
    EnemyArena arena({5, 5}, wallsOf({"#.###", "#.###", "#....", "#....", "#.###"}));
    const Point centre = arena.centre(1, 2);
    const Vector alongLane = (arena.centre(1, 3) - centre) * (4.0 / 16);
    const Vector towardWall = (arena.centre(0, 2) - centre) * (0.6 / 16);
    const auto route =
        std::get<EnemyRouteFollowingState>(routeIn(arena, centre + alongLane + towardWall, arena.centre(4, 2)));
    EXPECT_EQ(route.points.front().position, centre + alongLane);
    EXPECT_TRUE(route.points.front().requiresStop);
    EXPECT_EQ(route.points.back().position, arena.centre(4, 2));
    EXPECT_EQ(route.commandedSpeed, 0);
}

/// A turret is an obstacle the size of its body: its cell is no destination, and the cells beside it are as good as
/// any.
TEST(EnemyNavigator, PatrolsToEveryReachableCellThatNoTurretStandsOnHoweverLargeTheRadius)
{
    EnemyArena arena({5, 2}, wallsOf({"...#.", "...#."}));
    Enemy& enemy = arena.add(test::brawlerPersona(), {0, 0});
    RandomGenerator generator(1);
    const auto destinationsWithin = [&](double radius, std::span<const MapCell> closedCells = {}) {
        enemy.configuration.archetype.mobile->patrolRadius = radius;
        EnemyTick tick = tickOf(arena);
        tick.closedCells = closedCells;
        return patrolDestinations(arena, tick, enemy, generator, 60);
    };
    EXPECT_EQ(destinationsWithin(16), wallsOf({"##", "#."}));
    EXPECT_EQ(destinationsWithin(1e300), wallsOf({"###", "###"}));
    const std::vector<MapCell> turret{{1, 1}};
    EXPECT_EQ(destinationsWithin(1e300, turret), wallsOf({"###", "#.#"}));
}

/// A patroller that goes to where another enemy stands waits for that one to leave, and in a lane or a pocket that one
/// may wait for it: cells that others stand in are no destinations, though its own cell is; nor, while open floor is
/// left, are the cells beside them. The others here are on their way on along the lane, so that it may follow them.
TEST(EnemyNavigator, PatrolsToNoCellThatAnotherEnemyStandsIn)
{
    EnemyArena arena({5, 1});
    Enemy& enemy = arena.add(test::brawlerPersona(), {0, 0});
    enemy.configuration.archetype.mobile->patrolRadius = 1e300;
    RandomGenerator generator(1);
    const std::vector<MapCell> occupied{{0, 0}, {2, 0}};
    const std::vector<EnemyPatrolLeg> onwards{
        {{1, 0}, arena.centre(4, 0)}, {{2, 0}, arena.centre(4, 0)}, {{3, 0}, arena.centre(4, 0)}};
    EnemyTick tick = tickOf(arena);
    tick.occupiedCells = occupied;
    tick.patrolLegs = onwards;
    EXPECT_EQ(patrolDestinations(arena, tick, enemy, generator, 40), (std::set<MapCell>{{0, 0}, {4, 0}}));
    const std::vector<MapCell> crowded{{0, 0}, {1, 0}, {3, 0}};
    tick.occupiedCells = crowded;
    EXPECT_EQ(patrolDestinations(arena, tick, enemy, generator, 40), (std::set<MapCell>{{0, 0}, {2, 0}, {4, 0}}));
}

/// Turrets two cells from a patroller, on open floor, leave it the floor beside them to leave by. A turret that stands
/// in the one way out shuts it in for good, and it stands in its own cell rather than going to and fro within one cell.
TEST(EnemyNavigator, APatrollerLeavesPastTurretsUnlessOneBarsTheWay)
{
    const std::set<MapCell> ownCell{{0, 1}};
    for (const auto& [walls, turrets, staysIn] :
         {std::tuple{std::set<MapCell>{}, std::vector<MapCell>{{1, 0}, {1, 3}}, false},
          std::tuple{std::set<MapCell>{}, std::vector<MapCell>{{1, 0}}, false},
          std::tuple{wallsOf({"####", "...#", "####", "####"}), std::vector<MapCell>{{2, 1}}, true}}) {
        EnemyArena arena({4, 4}, walls);
        Enemy& enemy = arena.add(test::brawlerPersona(), {0, 1});
        enemy.configuration.archetype.mobile->patrolRadius = 1e300;
        RandomGenerator generator(1);
        EnemyTick tick = tickOf(arena);
        tick.turretCells = turrets;
        tick.closedCells = turrets;
        const std::set<MapCell> destinations = patrolDestinations(arena, tick, enemy, generator, 20);
        const bool leaves =
            std::ranges::any_of(destinations, [](MapCell cell) { return cell.x + std::abs(cell.y - 1) > 1; });
        if (staysIn)
            EXPECT_EQ(destinations, ownCell);
        else
            EXPECT_TRUE(leaves) << turrets.size() << " turrets";
        for (const MapCell cell : destinations) {
            const auto route = EnemyNavigator(tick).buildRoute(
                {enemy.body.position, arena.centre(cell.x, cell.y), {.maximumSpeed = 64, .turnRate = pi}, 20});
            EXPECT_FALSE(std::holds_alternative<EnemyNavigationRetry>(route)) << cell.x << "," << cell.y;
        }
    }
}

/// Traffic that kept a patroller from one destination would keep it from the next that way too: the next lies the other
/// way while there is one, and anywhere once there is none.
TEST(EnemyNavigator, ChoosesTheNextDestinationAwayFromOneGivenUp)
{
    EnemyArena arena({9, 3});
    Enemy& enemy = arena.add(test::brawlerPersona(), {4, 1});
    enemy.configuration.archetype.mobile->patrolRadius = 64;
    RandomGenerator generator(1);
    const EnemyTick tick = tickOf(arena);
    const Point start = enemy.body.position;
    for (int draw = 0; draw < 40; ++draw) {
        const Point west =
            EnemyNavigator(tick).randomPatrolDestination(enemy, generator, start + Vector{32, 0}).value().position;
        EXPECT_LT(west.x, start.x);
    }
    enemy.body.position = arena.centre(0, 1);
    EXPECT_TRUE(EnemyNavigator(tick).randomPatrolDestination(enemy, generator, arena.centre(3, 1)))
        << "nothing lies west of the westmost column";
}

/// Round a block, a cell that lies the other way from where traffic kept the patroller may still be nearer by way of
/// there: the next destination is one whose path keeps off that cell, while there is one.
TEST(EnemyNavigator, ChoosesTheNextDestinationWhosePathKeepsOffTheCellGivenUp)
{
    EnemyArena arena({9, 5}, wallsOf({"#########", "#.......#", "#.#####.#", "#.......#", "#########"}));
    Enemy& enemy = arena.add(test::brawlerPersona(), {5, 3});
    enemy.configuration.archetype.mobile->patrolRadius = 64;
    RandomGenerator generator(1);
    const EnemyTick tick = tickOf(arena);
    const MapCell keptFrom{6, 3};
    for (int draw = 0; draw < 40; ++draw) {
        const Point next = EnemyNavigator(tick)
                               .randomPatrolDestination(enemy, generator, arena.centre(keptFrom.x, keptFrom.y))
                               .value()
                               .position;
        const std::vector<MapCell> path = arena.world.navGraph()->findPath({5, 3}, arena.grid().gridPosition(next));
        EXPECT_THAT(path, Not(Contains(keptFrom))) << next.x << ", " << next.y;
    }
}

/// In a pocket whose one way out is a lane in which another enemy is on its way out, a patroller goes from cell to cell
/// of the pocket, leg after leg, and stays within a cell of one spot. Held so for a while, by its own measure or by the
/// watchdog's, it sets off along the lane, unless it can get out of that cell along no such lane: into the pocket's far
/// corner. It is held by the time traffic first makes it give a leg up, so that the next leg it chooses is one out.
TEST(EnemyNavigator, APatrollerHeldWithinACellLegAfterLegChoosesALegOutOfIt)
{
    using Expected = std::function<bool(MapCell)>;
    const Expected isOutOfPocket = [](MapCell cell) { return cell.x > 2; };
    const Expected isFarCorner = [](MapCell cell) { return cell == MapCell{0, 2}; };
    const Expected isInPocket = [](MapCell cell) { return cell.x < 2 && cell.y < 2; };
    constexpr double held = EnemyMetrics::giveUpDelay;
    for (const auto& [bottom, ownHeldFor, watchdogHeldFor, isExpected] :
         {std::tuple{"###....", held - 1, held - 1, isInPocket}, std::tuple{"###....", held, 0.0, isOutOfPocket},
          std::tuple{"###....", 0.0, held, isOutOfPocket}, std::tuple{".##....", held, 0.0, isFarCorner}}) {
        EnemyArena arena({7, 3}, wallsOf({"..#....", ".......", bottom}));
        Enemy& enemy = arena.add(test::brawlerPersona(), {0, 0});
        enemy.configuration.archetype.mobile->patrolRadius = 1e300;
        arena.time = 100;
        EnemyTick tick = tickOf(arena);
        const std::vector<MapCell> inLane{{2, 1}};
        tick.occupiedCells = inLane;
        const std::vector<EnemyPatrolLeg> onwards{{{2, 1}, arena.centre(6, 1)}};
        tick.patrolLegs = onwards;
        const Point start = enemy.body.position;
        enemy.behavior = EnemyPatrolState{.held = {start, arena.time - ownHeldFor}};
        enemy.patrolWatchdog = EnemyPatrolWatchdogState{start, arena.time, false, start, arena.time - watchdogHeldFor};
        RandomGenerator generator(1);
        for (const MapCell cell : patrolDestinations(arena, tick, enemy, generator, 20))
            EXPECT_TRUE(isExpected(cell))
                << bottom << ", held for " << ownHeldFor << " s and by the watchdog's measure " << watchdogHeldFor
                << " s: " << cell.x << ", " << cell.y;
    }
}

/// A held patroller with a crowd a cell to the east of it, or with others on their way to stand there, and open floor
/// to the west sets off west: a way out through the crowd is the one the crowd held it from, and one through cells
/// where others are about to stand meets them there head on. Without the crowd it goes either way.
TEST(EnemyNavigator, AHeldPatrollerLeavesItsCellByAWayClearOfTheCrowdRoundIt)
{
    for (const std::string_view crowd : {"standing there", "on their way there", "none"}) {
        EnemyArena arena({9, 3});
        Enemy& enemy = arena.add(test::brawlerPersona(), {4, 1});
        enemy.configuration.archetype.mobile->patrolRadius = 1e300;
        arena.time = 100;
        const Point start = enemy.body.position;
        enemy.behavior = EnemyPatrolState{.held = {start, arena.time - EnemyMetrics::patrolHeldDelay}};
        EnemyTick tick = tickOf(arena);
        const std::vector<MapCell> standing{{5, 0}, {5, 1}, {5, 2}};
        const std::vector<Point> coming{arena.centre(5, 0), arena.centre(5, 1), arena.centre(5, 2)};
        if (crowd == "standing there")
            tick.occupiedCells = standing;
        if (crowd == "on their way there")
            tick.patrolDestinations = coming;
        RandomGenerator generator(1);
        const std::set<MapCell> chosen = patrolDestinations(arena, tick, enemy, generator, 40);
        EXPECT_EQ(std::ranges::any_of(chosen, [](MapCell cell) { return cell.x > 4; }), crowd == "none")
            << "crowd: " << crowd;
        EXPECT_TRUE(std::ranges::all_of(chosen, [](MapCell cell) { return cell.x < 3 || cell.x > 5; }));
    }
}

/// Held at the west edge of its round, with a crowd between it and the rest of the round, a patroller steps back west,
/// off its round, out of the crowd's way; not held, it sets off through the crowd.
TEST(EnemyNavigator, AHeldPatrollerWithTheCrowdBetweenItAndItsRoundStepsBack)
{
    for (const auto& [heldFor, isExpected] :
         {std::pair{EnemyMetrics::patrolHeldDelay,
                    std::function<bool(MapCell)>([](MapCell cell) { return cell.x == 2; })},
          std::pair{0.0, std::function<bool(MapCell)>([](MapCell cell) { return cell.x > 5; })}}) {
        EnemyArena arena({9, 3});
        Enemy& enemy = arena.add(test::brawlerPersona(), {4, 1});
        enemy.spawnPosition = arena.centre(7, 1);
        enemy.configuration.archetype.mobile->patrolRadius = 40;
        arena.time = 100;
        enemy.behavior = EnemyPatrolState{.held = {enemy.body.position, arena.time - heldFor}};
        EnemyTick tick = tickOf(arena);
        const std::vector<MapCell> crowd{{5, 0}, {5, 1}, {5, 2}};
        tick.occupiedCells = crowd;
        RandomGenerator generator(1);
        const std::set<MapCell> chosen = patrolDestinations(arena, tick, enemy, generator, 40);
        EXPECT_FALSE(chosen.empty());
        for (const MapCell cell : chosen)
            EXPECT_TRUE(isExpected(cell)) << "held for " << heldFor << " s: " << cell.x << ", " << cell.y;
    }
}

/// At the mouth of a lane one cell wide, a patroller whose round lies along the lane waited for one that stood in the
/// lane's end and wanted out through its cell, and that one for it, leg after leg. Nothing else leading anywhere, it
/// steps aside, off the line out of the lane; with the lane's end free, it goes along the lane.
TEST(EnemyNavigator, APatrollerAtTheMouthOfALaneWhoseEndAnotherStandsInStepsAside)
{
    EnemyArena arena({8, 3}, wallsOf({"...#####", "........", "...#####"}));
    Enemy& enemy = arena.add(test::brawlerPersona(), {2, 1});
    enemy.spawnPosition = arena.centre(6, 1);
    enemy.configuration.archetype.mobile->patrolRadius = 24;
    for (const auto& [other, destinations] : {std::pair{MapCell{3, 1}, std::set<MapCell>{{2, 0}, {2, 2}}},
                                              std::pair{MapCell{0, 0}, std::set<MapCell>{{5, 1}, {6, 1}, {7, 1}}}}) {
        EnemyTick tick = tickOf(arena);
        const std::vector<MapCell> occupied{other};
        tick.occupiedCells = occupied;
        RandomGenerator generator(1);
        EXPECT_EQ(patrolDestinations(arena, tick, enemy, generator, 20), destinations) << other.x << ", " << other.y;
    }
}

/// In a corridor one cell wide, with others on both sides, a patroller that set off past one that stands there, or one
/// that comes its way, met it nose to nose, and the two held each other leg after leg, for longer than the watchdog's
/// delay. It keeps to the floor between them, and follows only one that goes on ahead along the corridor.
TEST(EnemyNavigator, APatrollerInALanePassesNoOneThereUnlessItFollowsThatOne)
{
    EnemyArena arena({14, 1});
    Enemy& enemy = arena.add(test::brawlerPersona(), {5, 0});
    enemy.configuration.archetype.mobile->patrolRadius = 1e300;
    const std::vector<MapCell> occupied{{1, 0}, {5, 0}, {8, 0}};
    const auto isBetween = [](MapCell cell) { return cell.x > 1 && cell.x < 8; };
    for (const auto& [ahead, followsOn] :
         {std::pair{std::optional<Point>{}, false}, std::pair{std::optional(arena.centre(6, 0)), false},
          std::pair{std::optional(arena.centre(13, 0)), true}}) {
        EnemyTick tick = tickOf(arena);
        tick.occupiedCells = occupied;
        std::vector<EnemyPatrolLeg> legs;
        std::vector<Point> destinations;
        if (ahead) {
            legs.push_back({{8, 0}, *ahead});
            destinations.push_back(*ahead);
        }
        tick.patrolLegs = legs;
        tick.patrolDestinations = destinations;
        RandomGenerator generator(1);
        const std::set<MapCell> chosen = patrolDestinations(arena, tick, enemy, generator, 40);
        const std::string name =
            ahead ? fmt::format("bound for cell {}", arena.grid().gridPosition(*ahead).x) : "standing";
        EXPECT_TRUE(std::ranges::all_of(chosen, [](MapCell cell) { return cell.x > 1; })) << name;
        EXPECT_EQ(std::ranges::all_of(chosen, isBetween), !followsOn) << name;
    }
}

/// A patroller held in a lane one cell wide gets on only when those beside it in the lane give it room: one that idles
/// or goes back and forth next to it, or behind another that does, keeps it held leg after leg. Those in the lane go
/// the other way from it; one with none held in its lane chooses as before.
TEST(EnemyNavigator, PatrollersInALaneGiveRoomToOneHeldThere)
{
    EnemyArena arena({14, 1});
    Enemy& enemy = arena.add(test::brawlerPersona(), {5, 0});
    enemy.configuration.archetype.mobile->patrolRadius = 1e300;
    const std::vector<MapCell> occupied{{1, 0}, {5, 0}, {7, 0}, {9, 0}};
    for (const auto& [heldCell, givesWay] :
         {std::pair{std::optional<MapCell>{}, false}, std::pair{std::optional(MapCell{7, 0}), true},
          std::pair{std::optional(MapCell{9, 0}), true}}) {
        EnemyTick tick = tickOf(arena);
        tick.occupiedCells = occupied;
        std::vector<EnemyHeldPatroller> held;
        if (heldCell)
            held.push_back({EnemyID{99}, arena.centre(heldCell->x, 0)});
        tick.heldPatrollers = held;
        RandomGenerator generator(1);
        const std::set<MapCell> chosen = patrolDestinations(arena, tick, enemy, generator, 40);
        const std::string name = heldCell ? fmt::format("held in cell {}", heldCell->x) : "none held";
        EXPECT_TRUE(std::ranges::all_of(chosen, [](MapCell cell) { return cell.x > 1 && cell.x < 7; })) << name;
        EXPECT_EQ(std::ranges::all_of(chosen, [](MapCell cell) { return cell.x < 5; }), givesWay) << name;
    }
}

/// Seen in a pocket three cells wide beside a glass box: one held deep in it was kept there for most of the watchdog's
/// delay by others that set off past it, each bound for a free cell at the pocket's end, and met it in the way out.
/// Across floor three cells wide every way past a held patroller passes a cell beside it, so others keep to their side
/// of it; with none held they go anywhere.
TEST(EnemyNavigator, PatrollersKeepOffTheCellsBesideOneHeld)
{
    EnemyArena arena({9, 3});
    Enemy& enemy = arena.add(test::brawlerPersona(), {0, 1});
    enemy.configuration.archetype.mobile->patrolRadius = 1e300;
    const std::vector<MapCell> occupied{{0, 1}, {4, 1}};
    for (const bool isHeld : {false, true}) {
        EnemyTick tick = tickOf(arena);
        tick.occupiedCells = occupied;
        std::vector<EnemyHeldPatroller> held;
        if (isHeld)
            held.push_back({EnemyID{99}, arena.centre(4, 1), EnemyMetrics::patrolHeldDelay});
        tick.heldPatrollers = held;
        RandomGenerator generator(1);
        const std::set<MapCell> chosen = patrolDestinations(arena, tick, enemy, generator, 40);
        EXPECT_EQ(std::ranges::all_of(chosen, [](MapCell cell) { return cell.x < 3; }), isHeld)
            << (isHeld ? "one held" : "none held");
    }
}

/// Seen in a corridor one cell wide packed with patrollers: one held between two others held there, with none of them
/// giving way to another, stepped towards one of them as that one stepped towards it, and the two ended bound for each
/// other's cells for longer than the watchdog's delay. A held one gives way to those held longer than it, whichever
/// side they stand on, and not to those held for less; the one held longest of all gives way to none.
TEST(EnemyNavigator, PatrollersHeldInARowInALaneGiveWayToTheOneHeldLongest)
{
    EnemyArena arena({14, 1});
    Enemy& enemy = arena.add(test::brawlerPersona(), {5, 0});
    enemy.configuration.archetype.mobile->patrolRadius = 1e300;
    arena.time = 100;
    constexpr double held = EnemyMetrics::patrolHeldDelay;
    enemy.behavior = EnemyPatrolState{.held = {enemy.body.position, arena.time - (held + 2)}};
    const std::vector<MapCell> occupied{{2, 0}, {5, 0}, {8, 0}};
    const auto isEast = [](MapCell cell) { return cell.x > 5; };
    // Which way it gives way, if it does.
    for (const auto& [westHeldFor, eastHeldFor, towardsEast] :
         {std::tuple{held + 4, held + 1, std::optional(true)}, std::tuple{held + 1, held + 4, std::optional(false)},
          std::tuple{held + 1, held + 1, std::optional<bool>{}}}) {
        EnemyTick tick = tickOf(arena);
        tick.occupiedCells = occupied;
        const std::vector<EnemyHeldPatroller> heldInLane{{EnemyID{98}, arena.centre(2, 0), westHeldFor},
                                                         {EnemyID{99}, arena.centre(8, 0), eastHeldFor}};
        tick.heldPatrollers = heldInLane;
        RandomGenerator generator(1);
        const std::set<MapCell> chosen = patrolDestinations(arena, tick, enemy, generator, 40);
        const std::string name = fmt::format("held {} s to the west and {} s to the east", westHeldFor, eastHeldFor);
        EXPECT_TRUE(std::ranges::all_of(chosen, [](MapCell cell) { return cell.x > 2 && cell.x < 8; })) << name;
        if (towardsEast) {
            EXPECT_TRUE(std::ranges::all_of(chosen, [&](MapCell cell) { return isEast(cell) == *towardsEast; }))
                << name;
        } else {
            EXPECT_TRUE(std::ranges::any_of(chosen, isEast) && !std::ranges::all_of(chosen, isEast)) << name;
        }
    }
}

/// In a corridor one cell wide packed with patrollers, one stood at the corridor's end, or at its mouth, whose round
/// ended there: with nothing of its round free the other way, it stood on, leg after leg, in the only way out, and the
/// one held behind it went back and forth on one-cell legs for longer than the watchdog's delay. It steps out of the
/// way, off its round, at least a cell and a half, even through the mouth that the held one is bound for, which lies
/// behind it on its way: bound for a cell of its round, it went nose to nose with the held one, leg after leg. With
/// none held beside it, it keeps to its round.
TEST(EnemyNavigator, APatrollerAtALanesEndGivesWayOutOfItToOneHeldBehindIt)
{
    struct Case {
        std::string name;
        MapCell stands;
        MapCell held;
        bool isHeld;
        std::function<bool(MapCell)> isExpected;
        std::optional<MapCell> heldBoundFor{};
    };
    const std::vector<Case> cases = {
        {"at the lane's end", {3, 1}, {2, 1}, true, [](MapCell cell) { return cell.x == 5; }},
        {"at the lane's end, the held one bound for the mouth",
         {3, 1},
         {2, 1},
         true,
         [](MapCell cell) { return cell.x == 5; },
         MapCell{4, 1}},
        {"at the lane's mouth", {4, 1}, {3, 1}, true, [](MapCell cell) { return cell.x == 6; }},
        {"at the lane's end, none held", {3, 1}, {2, 1}, false, [](MapCell cell) { return cell.x <= 3; }},
    };
    for (const Case& each : cases) {
        EnemyArena arena({9, 3}, wallsOf({"####.....", ".........", "####....."}));
        Enemy& enemy = arena.add(test::brawlerPersona(), each.stands);
        enemy.spawnPosition = arena.centre(each.stands.x - 3, 1);
        enemy.configuration.archetype.mobile->patrolRadius = 3 * EnemyMetrics::tileLength;
        EnemyTick tick = tickOf(arena);
        const std::vector<MapCell> occupied{each.held};
        tick.occupiedCells = occupied;
        std::vector<EnemyHeldPatroller> held;
        if (each.isHeld)
            held.push_back({EnemyID{99}, arena.centre(each.held.x, each.held.y), EnemyMetrics::patrolHeldDelay});
        tick.heldPatrollers = held;
        std::vector<EnemyPatrolLeg> legs;
        std::vector<Point> destinations;
        if (each.heldBoundFor) {
            destinations.push_back(arena.centre(each.heldBoundFor->x, each.heldBoundFor->y));
            legs.push_back({each.held, destinations.back()});
        }
        tick.patrolLegs = legs;
        tick.patrolDestinations = destinations;
        RandomGenerator generator(1);
        const std::set<MapCell> chosen = patrolDestinations(arena, tick, enemy, generator, 40);
        EXPECT_FALSE(chosen.empty()) << each.name;
        for (const MapCell cell : chosen)
            EXPECT_TRUE(each.isExpected(cell)) << each.name << ": " << cell.x << ", " << cell.y;
    }
}

/// A route goes round the cells closed to it as round walls: pulled tight, a hop cut across a turret's cell, and a
/// patroller on it pressed against the turret leg after leg; or across a cell barred by a chaser that holds its ground
/// there, and traffic held one bound past it behind it until it gave its spot up.
TEST(EnemyNavigator, ARouteKeepsOutOfTheCellsItGoesRound)
{
    const std::vector<MapCell> closed = {{4, 3}};
    for (const bool isTurret : {true, false}) {
        EnemyArena arena({9, 7});
        EnemyTick tick = tickOf(arena);
        if (isTurret)
            tick.turretCells = closed;
        tick.closedCells = closed;
        const Point start = arena.centre(5, 2);
        const auto route = EnemyNavigator(tick).buildRoute({start, arena.centre(2, 4), {64, pi}, 0});
        ASSERT_TRUE(std::holds_alternative<EnemyRouteFollowingState>(route)) << isTurret;
        Point from = start;
        for (const EnemyTrajectoryPoint& point : std::get<EnemyRouteFollowingState>(route).points) {
            EXPECT_FALSE((SweptCircle{from, point.position, 0}.intersects(arena.grid().square(closed[0]))))
                << (isTurret ? "turret" : "barred") << ": (" << from.x << ", " << from.y << ") to (" << point.position.x
                << ", " << point.position.y << ")";
            from = point.position;
        }
    }
}

/// Traffic lets an enemy within a turret's reach slide past the body or back away, but come no nearer. From a spot
/// against the body, wherever round it, no hop of a route comes nearer, or traffic would hold the enemy there.
TEST(EnemyNavigator, ARouteFromATurretsBodyNeverDrivesIntoIt)
{
    const std::vector<MapCell> turret = {{3, 2}};
    EnemyArena arena({7, 5});
    EnemyTick tick = tickOf(arena);
    tick.turretCells = turret;
    tick.closedCells = turret;
    const Point body = arena.centre(3, 2);
    for (const MapCell goal :
         {MapCell{6, 1}, MapCell{6, 3}, MapCell{0, 1}, MapCell{0, 3}, MapCell{3, 0}, MapCell{3, 4}}) {
        for (int step = 0; step < 72; ++step) {
            const Point start = body + Vector::fromAngle(step * pi / 36) * EnemyMetrics::obstacleClearance;
            const auto route = EnemyNavigator(tick).buildRoute({start, arena.centre(goal.x, goal.y), {64, pi}, 0});
            if (!std::holds_alternative<EnemyRouteFollowingState>(route))
                continue;
            Point from = start;
            for (const EnemyTrajectoryPoint& point : std::get<EnemyRouteFollowingState>(route).points) {
                const bool drivesIn = dot(from - body, point.position - from) < 0 &&
                                      squaredDistanceToSegment(body, from, point.position) <
                                          EnemyMetrics::obstacleClearance * EnemyMetrics::obstacleClearance;
                EXPECT_FALSE(drivesIn) << "to " << goal.x << ", " << goal.y << " from " << step * 5 << " degrees: ("
                                       << from.x << ", " << from.y << ") to (" << point.position.x << ", "
                                       << point.position.y << ")";
                from = point.position;
            }
        }
    }
}

/// Two patrollers on their way to one spot stop short of it, each for the other: a patroller chooses a spot that no
/// other is on its way to while there is one, and any once there is none.
TEST(EnemyNavigator, ChoosesADestinationThatNoOtherPatrollerIsOnItsWayTo)
{
    EnemyArena arena({3, 1});
    Enemy& enemy = arena.add(test::brawlerPersona(), {0, 0});
    enemy.configuration.archetype.mobile->patrolRadius = 64;
    RandomGenerator generator(1);
    EnemyTick tick = tickOf(arena);
    const std::vector<Point> taken = {arena.centre(0, 0), arena.centre(1, 0)};
    tick.patrolDestinations = taken;
    EXPECT_EQ(patrolDestinations(arena, tick, enemy, generator, 20), (std::set<MapCell>{{2, 0}}));
    const std::vector<Point> all = {arena.centre(0, 0), arena.centre(1, 0), arena.centre(2, 0)};
    tick.patrolDestinations = all;
    EXPECT_EQ(patrolDestinations(arena, tick, enemy, generator, 20).size(), 3U) << "all are taken";
}

/// In a tight spot an enemy drives only when it faces its way exactly, but not for ever: a neighbour that keeps
/// turning it aside would hold it there. After a while it drives off in mid-turn, as on open floor.
TEST(RouteProgress, AnEnemyInATightSpotLinesUpForAWhileAndThenDrivesOff)
{
    for (const auto& [triedFor, drives] : {std::pair{0.5, false}, std::pair{2.5, true}}) {
        EnemyArena arena({9, 5});
        Enemy& enemy = arena.add(test::brawlerPersona(), {1, 2}, pi / 2);
        arena.time = 10;
        const auto step = [&] {
            const EnemyTick tick = tickOf(arena);
            EnemyMotionIntent intent{.heading = enemy.heading};
            EnemyDriver driver{tick, enemy, intent};
            routeProgress(driver, EnemyRouteMotionOwner::investigation, arena.centre(7, 2), 64);
            return intent.velocity;
        };
        step();
        auto& route = std::get<EnemyRouteFollowingState>(enemy.navigation);
        route.stuckPosition = enemy.body.position;
        route.stuckTime = arena.time - triedFor;
        arena.time += EnemyArena::tickDuration;
        EXPECT_EQ(step() != Vector{}, drives) << triedFor;
    }
}

/// At the mouth of a lane one cell wide, facing out of it or across it, an enemy bound into the lane turns where it
/// stands before it drives off, and needs no recovery. Driving off in mid-turn, it would come out of the turn beside
/// the lane's line, where the lane leaves it no room to get back on, and go back to its cell's centre to turn again.
TEST(RouteProgress, AnEnemyFacingAwayFromALaneTurnsBeforeItDrivesIn)
{
    for (const double heading : {pi, 3 * pi / 4, pi / 2, -pi / 2, -3 * pi / 4}) {
        EnemyArena arena({9, 3});
        std::set<MapCell> glass;
        for (Int x = 4; x < 9; ++x)
            glass.insert({{x, 0}, {x, 2}});
        arena.setWalls({}, glass);
        Enemy& enemy = arena.addTraveling({3, 1}, arena.centre(8, 1));
        enemy.heading = heading;
        bool recovered = false;
        const bool arrives = arena.runUntil(5, [&] {
            const auto* route = std::get_if<EnemyRouteFollowingState>(&enemy.navigation);
            recovered |= route && route->recoveryAttempted;
            return arena.grid().gridPosition(enemy.body.position) == MapCell{8, 1};
        });
        EXPECT_TRUE(arrives) << heading << ": at " << enemy.body.position.x << ", " << enemy.body.position.y;
        EXPECT_FALSE(recovered) << heading;
    }
}

/// Traffic keeps an enemy a body's breadth from a turret's centre, and lets one within that reach slide past the body
/// or back away, but come no nearer. Crowded off its line until it touches a turret's body, wherever round it, a
/// patroller bound past the turret gets round it, rather than standing pressed against the body for as long as it is
/// bound there.
TEST(RouteProgress, APatrollerPressedAgainstATurretsBodyGetsRoundIt)
{
    constexpr double touching = EnemyMetrics::obstacleClearance + EnemyMetrics::tileLength / 64;
    for (const MapCell bound : {MapCell{6, 1}, MapCell{6, 3}, MapCell{0, 1}, MapCell{0, 3}}) {
        const Int beyond = bound.x > 3 ? 4 : 2;
        for (int step = 0; step < 72; ++step) {
            const double angle = step * pi / 36;
            EnemyArena arena({7, 5});
            MobRuntimeConfiguration blind = test::turretPersona();
            blind.visionDistance = 1;
            arena.add(blind, {3, 2});
            const Point goal = arena.centre(bound.x, bound.y);
            Enemy& enemy = arena.addTraveling({2, 1}, goal);
            enemy.body.position = arena.centre(3, 2) + Vector::fromAngle(angle) * touching;
            enemy.heading = (goal - enemy.body.position).angle();
            const auto isRound = [&] { return arena.grid().gridPosition(enemy.body.position).x == beyond; };
            if (isRound())
                continue;
            EXPECT_TRUE(arena.runUntil(4, isRound))
                << "bound for " << bound.x << ", " << bound.y << " from " << angle << ": at " << enemy.body.position.x
                << ", " << enemy.body.position.y;
        }
    }
}

TEST(RouteProgress, AStuckEnemyTriesOneRecoveryRouteAndThenWaits)
{
    for (const bool isManeuvering : {false, true}) {
        EnemyArena arena({9, 5});
        Enemy& enemy = arena.add(test::brawlerPersona(), {1, 2});
        if (isManeuvering)
            enemy.recovery.emplace();
        RouteProgress progress = RouteProgress::moving;
        for (; arena.time < 0.9 && progress == RouteProgress::moving; arena.time += EnemyArena::tickDuration) {
            const EnemyTick tick = tickOf(arena);
            EnemyMotionIntent intent;
            EnemyDriver driver{tick, enemy, intent};
            progress = routeProgress(driver, EnemyRouteMotionOwner::investigation, arena.centre(7, 2), 64);
        }
        EXPECT_EQ(progress, isManeuvering ? RouteProgress::moving : RouteProgress::blocked);
        EXPECT_EQ(arena.workCounters.routeSearchCount, isManeuvering ? 1 : 2);
    }
}

TEST(CreateDistanceTraversal, FindsTheNearestCellInTheBandByWayOfCellsInSight)
{
    EnemyArena arena({9, 9});
    const Point target = arena.centre(4, 4);
    const auto waypoints = [&](MapCell from, double standoff, double range) {
        const auto plan = createDistanceTraversal(arena.world, arena.centre(from.x, from.y), target, standoff, range);
        return plan ? plan->waypoints() : std::vector<Point>{};
    };
    EXPECT_THAT(waypoints({5, 4}, 48, 48.5), ElementsAre(arena.centre(6, 4), arena.centre(7, 4)));
    EXPECT_THAT(waypoints({5, 4}, 40, 48), ElementsAre(arena.centre(6, 4), arena.centre(7, 4)));
    EXPECT_THAT(waypoints({5, 5}, 30, 64), ElementsAre(arena.centre(6, 5))) << "the upper of two";
    EXPECT_THAT(waypoints({5, 4}, 100, 200), IsEmpty()) << "beyond the map";

    arena.setWalls({{6, 4}});
    EXPECT_THAT(waypoints({5, 4}, 20, 64), IsEmpty()) << "the first step may not run sideways";
    arena.setWalls({{5, 5}, {7, 4}, {5, 3}});
    EXPECT_THAT(waypoints({5, 4}, 34, 64), IsEmpty()) << "the cells to the sides are hidden";
}

}  // namespace
}  // namespace vxm
