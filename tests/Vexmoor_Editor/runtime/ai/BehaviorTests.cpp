#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"
#include "Vexmoor_Editor/runtime/ai/planning/EnemySight.h"
#include "tests/support/EnemyArena.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using test::EnemyArena;
using testing::DoubleNear;
using testing::ElementsAre;

constexpr Point nowhere{1e6, 1e6};

std::vector<double> shotTimes(EnemyArena& arena, double seconds)
{
    std::vector<double> times;
    for (const double start = arena.time; arena.time < start + seconds; arena.move()) {
        if (!arena.think().shots.empty())
            times.push_back(arena.time - start);
    }
    return times;
}

/// At that time, or one tick later.
auto tickAt(double time)
{
    return DoubleNear(time + 0.017, 0.018);
}

TEST(Turret, FiresAfterItsDelayThenAtItsIntervalAndStartsOverWhenSightBreaks)
{
    EnemyArena arena({15, 5});
    const Enemy& turret = arena.add(test::turretPersona(), {7, 2});
    arena.target.position = arena.centre(1, 2);
    const std::vector<double> times = shotTimes(arena, 2.85);
    ASSERT_EQ(times.size(), 2U);
    EXPECT_THAT(times[0], tickAt(0.5));
    EXPECT_THAT(times[1] - times[0], tickAt(1.2));

    arena.setWalls({{4, 2}});
    EXPECT_FALSE(arena.tick().anyEnemySeesPlayer);
    arena.setWalls({});
    EXPECT_THAT(shotTimes(arena, 1), ElementsAre(tickAt(0.5)));
    EXPECT_EQ(turret.heading, 0);
    EXPECT_EQ(turret.body.position, turret.spawnPosition);
}

TEST(Turret, WatchesBeyondItsRangeAndLeadsAMovingTargetWithinIt)
{
    EnemyArena arena({15, 5});
    Enemy& turret = arena.add(test::turretPersona(), {0, 2});
    turret.assignedSoundRoles = {MobSoundRole::fire};
    arena.target = {arena.centre(9, 2), {0, 72}};
    EXPECT_THAT(shotTimes(arena, 1), ElementsAre());

    arena.target.position = arena.centre(8, 2);
    const EnemyAITickResult result = arena.tick();
    ASSERT_EQ(result.shots.size(), 1U);
    const EnemyShotIntent& intent = result.shots[0];
    EXPECT_NEAR(intent.shot.heading, std::atan(0.5 * 72 / 288), 1e-12);
    EXPECT_NEAR(distance(intent.shot.origin, turret.body.position), 8, 1e-12);
    EXPECT_EQ(intent.cueMobID, Identifier("mob"));
    EXPECT_EQ(arena.workCounters.acceptedShotCount, 1);

    const EnemyShotIntent atOrigin{.hitboxRadius = 8};
    EXPECT_TRUE(atOrigin.excludesOriginHitbox({9, 0}));
    EXPECT_FALSE(atOrigin.excludesOriginHitbox({9.001, 0}));
}

TEST(EnemySight, TheConeAndTheDistanceDependOnTheBehaviour)
{
    const EnemyAwareness alerted{0};
    const struct {
        EnemyBehavior behavior;
        Int column;
        bool sees;
    } cases[] = {
        {EnemyIdleState{}, 22, true},
        {EnemyIdleState{}, 23, false},
        {EnemyIdleState{}, 10, false},
        {EnemyReturnToBaseState{}, 10, false},
        {EnemyReturnToBaseState{alerted}, 10, true},
        {EnemyInvestigationState{alerted}, 1, false},
        {EnemyChaseState{}, 0, true},
    };
    for (const auto& [behavior, column, sees] : cases) {
        EnemyArena arena({25, 3});
        arena.add(test::brawlerPersona(), {12, 1}).behavior = behavior;
        arena.target.position = arena.centre(column, 1);
        EXPECT_EQ(arena.tick().anyEnemySeesPlayer, sees) << behavior.index() << " at " << column;
    }
}

TEST(EnemySight, AWitnessAlertsThoseItCanSeeButTheyTellNoOne)
{
    EnemyArena arena({30, 7}, test::wallsOf({"", "", "", "", "....###"}));
    arena.add(test::turretPersona(), {5, 1});
    arena.add(test::brawlerPersona(), {14, 1});
    arena.add(test::brawlerPersona(), {18, 1});
    arena.add(test::brawlerPersona(), {5, 5});
    arena.target.position = arena.centre(2, 1);
    arena.time = 7;
    arena.tick();
    const auto* told = arena.enemies[1].behaviorAs<EnemyInvestigationState>();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->awareness.detectionTime, 7);
    EXPECT_EQ(told->lastSeenPosition, arena.target.position);
    EXPECT_TRUE(arena.enemies[2].behaviorAs<EnemyIdleState>()) << "too far from the witness";
    EXPECT_TRUE(arena.enemies[3].behaviorAs<EnemyIdleState>()) << "behind a wall";

    arena.target.position.x += 3;
    arena.tick();
    EXPECT_EQ(arena.workCounters.routeSearchCount, 1) << "the same cell keeps the route";
    arena.target.position = arena.centre(1, 1);
    arena.tick();
    EXPECT_EQ(arena.workCounters.routeSearchCount, 2);
    EXPECT_EQ(arena.enemies[1].awareness().detectionTime, 7);
}

/// Every witness asked in turn, in the order of the enemies, until one can see the receiver.
void expectSharedAsIfAskedInTurn(std::initializer_list<double> visionsInCells)
{
    // Chasing enemies look without limits, so that the queries of the survey are easy to count.
    RandomGenerator generator(3);
    const MapGrid grid{64, 48};
    EnemyArena arena(grid, test::randomWalls(grid, 0.1, generator));
    arena.populate(900, generator);
    arena.target.position = arena.centre(30, 20);
    for (Enemy& enemy : arena.enemies) {
        enemy.configuration.visionDistance = MapGrid::tileLength * generator.pick(visionsInCells);
        if (!enemy.isTurret())
            enemy.behaviorTransition(EnemyChaseState{});
        if (generator.chance(0.05))
            enemy.body.position += Vector{generator.uniform(-1, 1), generator.uniform(-1, 1)} * 2000;
    }

    EnemySight sight;
    sight.survey(arena.enemies, {.world = arena.world, .workCounters = arena.workCounters, .target = arena.target});

    Int queries = 0;
    std::vector<std::size_t> witnesses;
    for (std::size_t index = 0; index < arena.enemies.size(); ++index) {
        const Enemy& enemy = arena.enemies[index];
        queries += !enemy.isTurret() ||
                   distance(enemy.body.position, arena.target.position) <= enemy.configuration.visionDistance;
        if (sight.sighting(index) == EnemySighting::direct)
            witnesses.push_back(index);
    }
    Int told = 0;
    for (std::size_t index = 0; index < arena.enemies.size(); ++index) {
        const Enemy& receiver = arena.enemies[index];
        if (receiver.isTurret() || sight.sighting(index) == EnemySighting::direct)
            continue;
        bool isTold = false;
        for (const std::size_t witness : witnesses) {
            const Point from = arena.enemies[witness].body.position;
            const double reach = arena.enemies[witness].configuration.visionDistance;
            if ((receiver.body.position - from).lengthSquared() > reach * reach)
                continue;
            ++queries;
            isTold = arena.world.enemyHasLineOfSight(from, receiver.body.position);
            if (isTold)
                break;
        }
        told += isTold;
        EXPECT_EQ(sight.sighting(index), isTold ? EnemySighting::shared : EnemySighting::none) << index;
    }
    EXPECT_GT(witnesses.size(), 20U);
    EXPECT_GT(told, 20);
    EXPECT_EQ(arena.workCounters.lineOfSightQueryCount, queries);
}

TEST(EnemySight, ACrowdIsToldAndQueriedAsIfEveryWitnessWereAskedInTurn)
{
    expectSharedAsIfAskedInTurn({2, 5, 9});
    expectSharedAsIfAskedInTurn({2, 9, 30, 200, 1e300});
}

TEST(MobileEnemy, SearchesWhereItLastSawTheTankThenReturnsExactlyToItsPost)
{
    EnemyArena arena({16, 7}, test::wallsOf({"", "", ".....#", "", "", ".......#"}));
    const Enemy& enemy = arena.add(test::brawlerPersona(), {2, 3}, 0.3);
    const Point lastSeen = arena.centre(11, 3) + Vector{2, 3};
    arena.target.position = lastSeen;
    arena.tick();
    ASSERT_TRUE(enemy.behaviorAs<EnemyChaseState>());

    arena.target.position = nowhere;
    ASSERT_TRUE(arena.runUntil(10, [&] {
        const auto* investigation = enemy.behaviorAs<EnemyInvestigationState>();
        return investigation && !investigation->progress.isTraveling();
    }));
    EXPECT_LE(distance(enemy.body.position, lastSeen), 0.25);
    const double arrivalTime = arena.time;
    ASSERT_TRUE(arena.runUntil(3, [&] { return enemy.behaviorAs<EnemyReturnToBaseState>(); }));
    EXPECT_THAT(arena.time - arrivalTime, tickAt(2));

    ASSERT_TRUE(arena.runUntil(10, [&] { return enemy.behaviorAs<EnemyIdleState>(); }));
    EXPECT_EQ(enemy.body.position, enemy.spawnPosition);
    EXPECT_NEAR(enemy.heading, 0.3, 1e-12);
    EXPECT_EQ(enemy.body.velocity, Vector{});
}

/// Put down a few points beside its post and facing well off it, an enemy must not drive round and round the post,
/// too fast for its turn to bring it there.
TEST(MobileEnemy, FromBesideItsPostItTurnsOntoIt)
{
    for (const double gap : {1.0, 1.5, 2.0, 3.0, 6.0}) {
        for (const double offHeading : {-1.2, 0.8, 1.3}) {
            EnemyArena arena({5, 5});
            Enemy& enemy = arena.add(test::brawlerPersona(), {2, 2});
            enemy.body.position = enemy.spawnPosition + Vector{gap, 0};
            enemy.heading = pi + offHeading;
            enemy.behavior = EnemyReturnToBaseState{};
            EXPECT_TRUE(arena.runUntil(3, [&] { return enemy.behaviorAs<EnemyIdleState>(); }))
                << gap << " points off, " << offHeading << " off its heading";
            EXPECT_EQ(enemy.body.position, enemy.spawnPosition);
        }
    }
}

TEST(MobileEnemy, AloneItReachesAnyConnectedCellAndGetsHome)
{
    const MapGrid grid{20, 20};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        RandomGenerator generator(seed);
        EnemyArena arena(grid, test::randomWalls(grid, 0.25, generator));
        MobRuntimeConfiguration persona = test::randomPersona(generator);
        if (persona.archetype.isTurret())
            continue;
        test::chassisOf(persona).initialState = MobInitialState::idle;
        Enemy& enemy = arena.add(persona, arena.randomOpenCell(generator));
        const Point goal = grid.scenePosition(arena.randomOpenCell(generator));
        EnemyAIController::reactToHit(enemy, goal);

        ASSERT_TRUE(arena.runUntil(90, [&] { return !enemy.behaviorAs<EnemyInvestigationState>(); })) << seed;
        if (arena.world.hasGridPath(enemy.spawnPosition, goal)) {
            EXPECT_LE(distance(enemy.body.position, goal), 0.25) << seed;
        }
        ASSERT_TRUE(arena.runUntil(90, [&] { return enemy.behaviorAs<EnemyIdleState>(); })) << seed;
        EXPECT_EQ(enemy.body.position, enemy.spawnPosition) << seed;
    }
}

TEST(MobileEnemy, PatrolsWithinItsRadiusAtItsPatrolSpeed)
{
    EnemyArena arena({15, 15});
    const Enemy& enemy = arena.add(test::patrollerPersona(), {7, 7});
    std::set<MapCell> rests;
    while (arena.time < 60) {
        arena.tick();
        ASSERT_LE(enemy.body.velocity.length(), 32 + 1e-9);
        if (std::holds_alternative<EnemyPatrolState::Dwelling>(enemy.behaviorAs<EnemyPatrolState>()->leg))
            rests.insert(arena.grid().gridPosition(enemy.body.position));
    }
    EXPECT_GE(rests.size(), 8U);
    for (const MapCell rest : rests)
        EXPECT_LE(distance(arena.grid().scenePosition(rest), enemy.spawnPosition), 64);
}

/// A knot of patrollers comes apart as one of them gives its way up and tries another, and it often takes many such
/// tries: a patroller boxed in by its neighbours tries a new way out after the give-up delay and dwell, and once held
/// after each shorter delay for the held and dwell, one after another, before the watchdog would report it.
TEST(MobileEnemy, BoxedInItTriesAWayOutAfterEveryGiveUpBeforeTheWatchdogSpeaksUp)
{
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        EnemyArena arena({7, 7}, {}, seed);
        for (const MapCell neighbour : {MapCell{2, 3}, MapCell{4, 3}, MapCell{3, 2}, MapCell{3, 4}})
            arena.add(test::brawlerPersona(), neighbour);
        const Enemy& enemy = arena.add(test::patrollerPersona(), {3, 3});
        std::vector<Point> destinations;
        arena.runUntil(EnemyMetrics::patrolWatchdogDelay, [&] {
            const auto* traveling = test::travelingLeg(enemy);
            if (traveling && (destinations.empty() || traveling->destination != destinations.back()))
                destinations.push_back(traveling->destination);
            return false;
        });
        EXPECT_LE(distance(enemy.body.position, arena.centre(3, 3)), MapGrid::tileLength / 2)
            << "seed " << seed << ": its neighbours box it in";
        const double first = EnemyMetrics::giveUpDelay + enemy.mobile().patrolDwell;
        const double held = EnemyMetrics::heldGiveUpDelay + enemy.mobile().patrolDwell;
        EXPECT_GE(destinations.size(), 1 + static_cast<std::size_t>((EnemyMetrics::patrolWatchdogDelay - first) / held))
            << "seed " << seed;
    }
}

/// A turret's cell is closed to routes: a destination there has no route and is given up at once, as a patroller can
/// never get there however long it tries.
TEST(MobileEnemy, GivesUpAtOnceAPatrolDestinationOnATurret)
{
    EnemyArena arena({15, 5});
    arena.add(test::turretPersona(), {7, 2});
    const Point turretCell = arena.centre(7, 2);
    Enemy& enemy = arena.addTraveling({5, 2}, turretCell);
    ASSERT_TRUE(arena.runUntil(0.5, [&] {
        const auto* traveling = test::travelingLeg(enemy);
        return !traveling || traveling->destination != turretCell;
    }));
    EXPECT_TRUE(std::holds_alternative<EnemyPatrolState::Dwelling>(enemy.behaviorAs<EnemyPatrolState>()->leg));
}

/// Pushed into a corner that a turret shuts, a patroller leaves it along the wall past the turret a cell away, where
/// its body has room though no more: a turret never moves out of the way, so the room kept from it is its body's.
TEST(MobileEnemy, LeavesACornerAlongTheWallPastATurretACellAway)
{
    EnemyArena arena({5, 5}, test::wallsOf({"#####", "#...#", "#...#", "#...#", "#####"}));
    arena.add(test::turretPersona(), {2, 2});
    const Enemy& enemy = arena.addTraveling({1, 3}, arena.centre(1, 1));
    const auto isOut = [&] { return arena.grid().gridPosition(enemy.body.position) == MapCell{1, 1}; };
    EXPECT_TRUE(arena.runUntil(EnemyMetrics::giveUpDelay, isOut))
        << "it stands at " << enemy.body.position.x << ", " << enemy.body.position.y;
}

/// A turret has come to stand on an enemy's post, to which no route leads now. A patroller patrols round it from
/// where it stands; one that idles waits on.
TEST(MobileEnemy, PatrolsOnWhenNoRouteLeadsToItsPost)
{
    for (const MobInitialState initialState : {MobInitialState::patrol, MobInitialState::idle}) {
        EnemyArena arena({15, 5});
        MobRuntimeConfiguration persona = test::brawlerPersona();
        test::chassisOf(persona).initialState = initialState;
        arena.add(test::turretPersona(), {7, 2});
        Enemy& enemy = arena.add(persona, {7, 2});
        enemy.body.position = arena.centre(4, 2);
        enemy.behavior = EnemyReturnToBaseState{};
        const bool gaveUp = arena.runUntil(28, [&] { return !enemy.behaviorAs<EnemyReturnToBaseState>(); });
        EXPECT_GT(distance(enemy.body.position, enemy.spawnPosition), MapGrid::tileLength)
            << "traffic kept it a cell short";
        if (initialState == MobInitialState::idle) {
            EXPECT_FALSE(gaveUp) << "an idle enemy has nowhere else to go";
            continue;
        }
        ASSERT_TRUE(gaveUp) << "before the watchdog speaks up";
        ASSERT_TRUE(enemy.behaviorAs<EnemyPatrolState>());
        const Point givenUpAt = enemy.body.position;
        arena.runUntil(5, [] { return false; });
        EXPECT_GT(distance(enemy.body.position, givenUpAt), 8) << "it patrols";
    }
}

/// Round a pillar a route can set off away from its destination, and there the traffic stands: the next destination
/// leads away from where the route was going, not from where the destination lay, or it runs into the same neighbour.
TEST(MobileEnemy, AfterAGiveUpItHeadsAwayFromTheTrafficThatHeldItNotFromTheDestination)
{
    EnemyArena arena({6, 6}, test::wallsOf({
                                 "......",
                                 "......",
                                 "..###.",
                                 "..###.",
                                 "..###.",
                                 "......",
                             }));
    arena.add(test::brawlerPersona(), {5, 1});
    const Point givenUp = arena.centre(0, 3);
    const Enemy& enemy = arena.addTraveling({5, 2}, givenUp);
    ASSERT_TRUE(arena.runUntil(EnemyMetrics::patrolWatchdogDelay / 2, [&] {
        const auto* traveling = test::travelingLeg(enemy);
        return traveling && traveling->destination != givenUp;
    })) << "the neighbour north of it keeps it from the short way round";
    EXPECT_GT(arena.grid().gridPosition(test::travelingLeg(enemy)->destination).y, 2) << "it sets off south";
}

/// Round a wall a route sets off away from its destination, and a slow neighbour ahead holds the patroller up all the
/// way: it comes nearer along its route, and keeps its destination.
TEST(MobileEnemy, BehindANeighbourOnALongWayRoundItKeepsItsDestination)
{
    EnemyArena arena({9, 5}, test::wallsOf({
                                 "#########",
                                 "#.......#",
                                 "#.#######",
                                 "#.......#",
                                 "#########",
                             }));
    test::chassisOf(arena.addTraveling({6, 3}, arena.centre(1, 1)).configuration).patrolSpeed /= 4;
    const Point destination = arena.centre(7, 1);
    arena.addTraveling({7, 3}, destination);
    const Enemy& leader = arena.enemies[0];
    const Enemy& enemy = arena.enemies[1];
    const bool givesUp = arena.runUntil(10, [&] {
        const auto* traveling = test::travelingLeg(enemy);
        return !traveling || traveling->destination != destination;
    });
    EXPECT_FALSE(givesUp);
    EXPECT_LT(enemy.body.position.x, arena.centre(5, 3).x) << "it has come along the way";
    EXPECT_GT(enemy.body.position.x, leader.body.position.x) << "behind its neighbour";
}

/// Two patrollers that meet head on get by each other, a cell past, before either gives its way up.
/// - In open floor they swerve by. Once past, with nothing left to get by, a patroller turned back off its route to the
///   side of its pass, tick after tick, until it stalled, backed off to its cell's centre and gave its destination up.
/// - In a lane two cells wide they have room only nearer than the spacing they keep, and crowd by. Leave to crowd came
///   after the give-up, and both stood face to face until each gave its way up and turned back, again and again.
TEST(MobileEnemy, TwoPatrollersThatMeetHeadOnGetByEachOther)
{
    struct Meeting {
        const char* name;
        MapGrid grid;
        std::set<MapCell> walls;
        MapCell east;
        MapCell west;
        double within;
    };
    const std::vector<Meeting> meetings = {
        {"open floor", {9, 5}, {}, {1, 2}, {7, 2}, EnemyMetrics::giveUpDelay},
        {"a lane two cells wide",
         {12, 4},
         test::wallsOf({"############", "#..........#", "#..........#", "############"}),
         {1, 1},
         {10, 2},
         EnemyMetrics::patrolWatchdogDelay},
    };
    for (const Meeting& meeting : meetings) {
        EnemyArena arena(meeting.grid, meeting.walls);
        const Point eastward = arena.centre(meeting.west.x, meeting.east.y);
        const Point westward = arena.centre(meeting.east.x, meeting.west.y);
        arena.addTraveling(meeting.east, eastward);
        arena.addTraveling(meeting.west, westward).heading = pi;
        const Enemy& first = arena.enemies[0];
        const Enemy& second = arena.enemies[1];
        const auto keepsItsWay = [&](const Enemy& enemy, Point destination) {
            const auto* traveling = test::travelingLeg(enemy);
            return traveling && traveling->destination == destination;
        };
        const bool isPast = arena.runUntil(
            meeting.within, [&] { return first.body.position.x > second.body.position.x + MapGrid::tileLength; });
        EXPECT_TRUE(isPast) << meeting.name << ": at " << first.body.position.x << " and " << second.body.position.x;
        EXPECT_TRUE(keepsItsWay(first, eastward)) << meeting.name;
        EXPECT_TRUE(keepsItsWay(second, westward)) << meeting.name;
    }
}

/// In a lane one cell wide no two patrollers get by each other. A patroller that ended a leg in the lane chose its next
/// as often as not on the side of a neighbour coming along it, met it head on, and both gave their way up and turned
/// back, again and again. It goes the other way, out of the lane, and lets the neighbour through.
TEST(MobileEnemy, InALaneOneCellWideAPatrollerGoesAwayFromANeighbourComingAlongIt)
{
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        EnemyArena arena({16, 5},
                         test::wallsOf({
                             "################",
                             "#..#########...#",
                             "#..............#",
                             "#..#########...#",
                             "################",
                         }),
                         seed);
        // Bodies a little narrower than a cell drive along the lane; the first has just reached a destination in it.
        Enemy& enemy = arena.add(test::patrollerPersona(), {5, 2});
        enemy.configuration.hitboxRadius = 6;
        enemy.behavior = EnemyPatrolState{EnemyPatrolState::Dwelling{0}};
        Enemy& neighbour = arena.addTraveling({8, 2}, arena.centre(1, 1));
        neighbour.configuration.hitboxRadius = 6;
        neighbour.heading = pi;
        EXPECT_TRUE(arena.runUntil(EnemyMetrics::patrolWatchdogDelay / 3,
                                   [&] { return neighbour.body.position.x < arena.centre(3, 2).x; }))
            << "seed " << seed << ": the neighbour is still in the lane, at " << neighbour.body.position.x
            << ", and the patroller at " << arena.enemies[0].body.position.x;
    }
}

/// In a packed room a patroller that chose its next spot beside others waited on them there, the crowd round such
/// spots grew, and it stayed within a cell of one spot for longer than the watchdog's delay. It picks open floor.
TEST(MobileEnemy, APatrollerChoosesASpotWithNoOtherEnemyBesideIt)
{
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        EnemyArena arena({7, 5}, {}, seed);
        for (const MapCell post : {MapCell{1, 1}, MapCell{1, 3}, MapCell{5, 1}, MapCell{5, 3}})
            arena.add(test::brawlerPersona(), post);
        Enemy& enemy = arena.add(test::patrollerPersona(), {0, 0});
        enemy.behavior = EnemyPatrolState{EnemyPatrolState::Dwelling{0}};
        ASSERT_TRUE(arena.runUntil(1, [&] { return test::travelingLeg(enemy) != nullptr; })) << "seed " << seed;
        // Only the middle column keeps a cell away from all four.
        EXPECT_EQ(arena.grid().gridPosition(test::travelingLeg(enemy)->destination).x, 3) << "seed " << seed;
    }
}

/// A turret sees the target through glass that no route crosses, and tells the patroller beside it on every pass.
/// Having found the cell unreachable once, the patroller goes on patrolling until a route leads there.
TEST(MobileEnemy, PatrolsOnWhileASharedSightingCannotBeReached)
{
    EnemyArena arena({15, 7}, test::wallsOf({
                                  "...............",
                                  "...............",
                                  "...........###.",
                                  "...........#.#.",
                                  "...........###.",
                              }));
    arena.world.setSightTopology(std::make_shared<MapSightTopology>(15, 7, std::set<MapCell>{}));
    arena.target.position = arena.centre(12, 3);
    arena.add(test::turretPersona(), {8, 3});
    MobRuntimeConfiguration persona = test::patrollerPersona();
    persona.visionDistance = 8;
    Enemy& enemy = arena.add(persona, {4, 3});

    double farthest = 0;
    arena.runUntil(10, [&] {
        farthest = std::max(farthest, distance(enemy.body.position, enemy.spawnPosition));
        return false;
    });
    EXPECT_GT(farthest, 24) << "it patrols";

    // The glass gone, the sighting sends it on its way.
    arena.setWalls({});
    arena.tick();
    const auto* investigation = enemy.behaviorAs<EnemyInvestigationState>();
    ASSERT_TRUE(investigation);
    EXPECT_EQ(investigation->lastSeenPosition, arena.target.position);
}

TEST(MobileEnemy, ReturningToItsPostItPivotsFastAndFiresWithoutANewDelay)
{
    EnemyArena arena({15, 5});
    MobRuntimeConfiguration persona = test::brawlerPersona();
    test::chassisOf(persona).targetLossBehavior = MobTargetLossBehavior::returnToPost;
    persona.acquisitionDelay = 5;
    Enemy& enemy = arena.add(persona, {7, 2});
    enemy.body.position.x += 8;
    enemy.behavior = EnemyChaseState{.detectionTime = -5};
    arena.tick();
    ASSERT_TRUE(enemy.behaviorAs<EnemyReturnToBaseState>());

    arena.target.position = arena.centre(1, 2);
    EXPECT_THAT(shotTimes(arena, 1), ElementsAre(DoubleNear(0.43, 0.05)));
}

TEST(MobileEnemy, AHitTurnsItsAttentionAndKeepsWhatItKnew)
{
    EnemyArena arena({9, 9});
    const Point origin{5, 6};
    const std::pair<EnemyBehavior, std::optional<double>> cases[] = {
        {EnemyPatrolState{}, std::nullopt},
        {EnemyIdleState{}, std::nullopt},
        {EnemyReturnToBaseState{{3}}, 3},
        {EnemyInvestigationState{{4}, {}, {9}}, 4},
    };
    for (const auto& [behavior, detectionTime] : cases) {
        Enemy& enemy = arena.add(test::brawlerPersona(), {1, 1});
        enemy.behavior = behavior;
        enemy.navigation = EnemyRouteFollowingState{};
        EnemyAIController::reactToHit(enemy, origin);
        const auto& investigation = std::get<EnemyInvestigationState>(enemy.behavior);
        EXPECT_EQ(investigation.awareness.detectionTime, detectionTime);
        EXPECT_EQ(investigation.lastSeenPosition, origin);
        EXPECT_TRUE(investigation.progress.isTraveling());
        EXPECT_EQ(description(enemy.navigation), "needsRoute");
    }

    Enemy& chaser = arena.add(test::brawlerPersona(), {1, 1});
    chaser.behavior = EnemyChaseState{};
    chaser.navigation = EnemyRouteFollowingState{};
    EnemyAIController::reactToHit(chaser, origin);
    EXPECT_EQ(std::get<EnemyChaseState>(chaser.behavior).lastSeenPosition, origin);
    EXPECT_NE(description(chaser.navigation), "needsRoute");
}

TEST(MobileEnemy, AKnockbackCarriesItWithoutTurningItAndLeavesItAtRest)
{
    EnemyArena arena({9, 9});
    Enemy& enemy = arena.add(test::brawlerPersona(), {4, 4});
    EnemyAIController::reactToHit(enemy, arena.centre(1, 4));
    enemy.knockback = {.until = EnemyArena::tickDuration, .velocity = {0, 120}};
    arena.tick();
    EXPECT_EQ(enemy.body.velocity, (Vector{0, 120}));
    EXPECT_EQ(enemy.heading, 0);
    arena.tick();
    EXPECT_FALSE(enemy.knockback);
    EXPECT_EQ(enemy.body.velocity, Vector{});
    EXPECT_EQ(arena.workCounters.routeSearchCount, 2);
}

/// A turret is an obstacle the size of its body: patrollers on their rounds cross a wall by a one-cell gap diagonally
/// beside one, as they do with the turret gone.
TEST(Patrol, PatrollersCrossByAGapDiagonallyBesideATurret)
{
    EnemyArena arena({15, 7});
    test::wallWithGapBesideTurret(arena, {6, 2});
    for (const MapCell post :
         {MapCell{5, 1}, MapCell{5, 5}, MapCell{4, 3}, MapCell{9, 1}, MapCell{9, 5}, MapCell{10, 3}})
        arena.add(test::patrollerPersona(), post);
    std::vector<bool> isWest;
    for (const Enemy& enemy : arena.enemies)
        isWest.push_back(enemy.body.position.x < arena.centre(7, 3).x);
    std::size_t crossings = 0;
    arena.runUntil(120, [&] {
        for (std::size_t index = 1; index < arena.enemies.size(); ++index) {
            const bool west = arena.enemies[index].body.position.x < arena.centre(7, 3).x;
            crossings += west != isWest[index];
            isWest[index] = west;
        }
        return false;
    });
    EXPECT_GE(crossings, 2U);
}

}  // namespace
}  // namespace vxm
