#include "tests/Vexmoor_Editor/runtime/ai/traffic/TrafficFixtures.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>

namespace vxm::traffic {
namespace {

using enum LimitingConstraints::Flag;
using testing::Field;
using testing::Optional;

class Traffic : public testing::Test {
protected:
    std::vector<Command> resolve(const std::vector<Request>& requests, double duration = frame)
    {
        const std::span<const Command> commands = coordinator.resolve(requests, duration, 0.75, world);
        return {commands.begin(), commands.end()};
    }

    const ActorMemory& memory(Int id) const { return *coordinator.memory(id); }

    /// Throws, failing the test, when the actor is not escaping.
    const StaticEscapeState& escapeOf(Int id) const
    {
        const std::optional<StaticEscapeState>& escape = memory(id).escape;
        if (!escape)
            throw std::logic_error("The actor is not escaping");
        return *escape;
    }

    /// At rest, and wanting to drive off along +x.
    static Request starting(Int id, Point position)
    {
        Request request = driving(id, position);
        request.velocity = {};
        return request;
    }

    RuledWorld world;
    EnemyMotionCoordinator coordinator{
        {.capturesResolutionDiagnostics = true, .deadlockResolutionCount = deadlockResolutions}};
};

TEST_F(Traffic, LoneActorsGetTheirWishInRequestOrderAndAskTheWorldOnce)
{
    const std::vector requests = {driving(9, {}), driving(2, {900, 0}, 0, 20)};
    EXPECT_EQ(resolve(requests), (std::vector<Command>{{.velocity = {64, 0}}, {.velocity = {20, 0}}}));
    EXPECT_EQ(world.environmentQueries, 4) << "one audit and one move each";
    EXPECT_EQ(world.behaviorQueries, 2);

    resolve(requests);
    EXPECT_EQ(world.environmentQueries, 6);
    EXPECT_THAT(coordinator.lastResolutionDiagnostics(),
                Optional(Field(&ResolutionDiagnostics::environmentCacheMissCount, 2)));

    coordinator.invalidateStaticEnvironment();
    resolve(requests);
    EXPECT_EQ(world.environmentQueries, 10);

    EXPECT_TRUE(resolve({}).empty());
    EXPECT_EQ(coordinator.memory(9), nullptr);
    EXPECT_THAT(coordinator.lastResolutionDiagnostics(), Optional(Field(&ResolutionDiagnostics::candidateCount, 0)));
}

TEST_F(Traffic, ForcedMotionStopsOnlyForWallsAndOtherActors)
{
    world.buildWall(8);
    const auto forced = [](Vector velocity, LimitingConstraints constraints = {}, NavigationEffect effect = {}) {
        return Command{velocity, 0, Disposition::forced, constraints, effect};
    };

    EXPECT_EQ(resolve({shoved(1, {}, {1e-7, 0})})[0], forced({1e-7, 0}));
    EXPECT_EQ(world.environmentQueries, 0);
    EXPECT_EQ(resolve({shoved(1, {}, {-300, 0})})[0], forced({-300, 0}));
    EXPECT_EQ(resolve({shoved(1, {}, {300, 0})})[0], forced({}, {environment}));

    const Command stopped = forced({}, {traffic}, NavigationEffect::wait);
    EXPECT_EQ(resolve({shoved(1, {}, {-300, 0}), standing(2, {-20, 0})})[0], stopped);
    EXPECT_EQ(resolve({shoved(1, {}, {-300, 0}), shoved(2, {-20, 0}, {-10, 0})}), (std::vector{stopped, stopped}));
}

TEST_F(Traffic, NamesTheConstraintThatDeflectsAnActor)
{
    world.behavior = [](Point start, Point end) { return end.y > start.y; };
    Command command = resolve({driving(1, {})})[0];
    EXPECT_GT(command.velocity.dy, 0);
    EXPECT_EQ(command.disposition, Disposition::avoiding);
    EXPECT_EQ(command.limitingConstraints, LimitingConstraints{behavior});
    EXPECT_EQ(command.navigationEffect, NavigationEffect::advance);

    world = {};
    world.environment = [](Point start, Point end, double) { return end == start || end.y < start.y; };
    command = resolve({driving(1, {})})[0];
    EXPECT_LT(command.velocity.dy, 0);
    EXPECT_EQ(command.limitingConstraints, LimitingConstraints{environment});
    EXPECT_EQ(command.navigationEffect, NavigationEffect::recover);
}

TEST_F(Traffic, RightOfWayAlternatesBetweenEncounters)
{
    const std::vector headOn = {driving(1, {}), driving(2, {90, 0}, pi)};
    resolve(headOn);
    EXPECT_EQ(coordinator.rightOfWayState({1, 2}), (RightOfWayState{1, true}));
    resolve({driving(1, {}), driving(2, {2000, 0})});
    EXPECT_EQ(coordinator.rightOfWayState({1, 2}), (RightOfWayState{2, false}));
    resolve(headOn);
    EXPECT_EQ(coordinator.rightOfWayState({1, 2}), (RightOfWayState{2, true}));

    resolve({headOn[0], headOn[1], shoved(3, {60, 17}, {})});
    EXPECT_EQ(coordinator.rightOfWayState({1, 2}), (RightOfWayState{1, true})) << "2 would graze the turret";
    resolve({headOn[0], shoved(2, {90, 0}, {})});
    EXPECT_EQ(coordinator.rightOfWayState({1, 2}), std::nullopt);
}

TEST_F(Traffic, AnOwnerHeldUpByAThirdActorHandsOver)
{
    const std::vector headOn = {driving(1, {}), driving(2, {90, 0}, pi)};
    resolve({headOn[0], headOn[1], standing(3, {22, 0}, 0, 0)});
    EXPECT_EQ(coordinator.rightOfWayState({1, 2}), (RightOfWayState{2, true}));
}

TEST_F(Traffic, YieldingEarnsPrecedenceUntilItEnds)
{
    const std::vector blocked = {driving(5, {}), shoved(9, {16, 0}, {})};
    for (Int count = 1; count <= 3; ++count) {
        const Command command = resolve(blocked)[0];
        EXPECT_EQ(command.velocity, Vector{});
        EXPECT_EQ(command.disposition, Disposition::yielding);
        EXPECT_EQ(command.navigationEffect, NavigationEffect::wait);
        EXPECT_THAT(memory(5).yield, Optional(Field(&YieldState::count, count)));
    }
    resolve({driving(1, {90, 0}, pi), driving(5, {})});
    EXPECT_EQ(coordinator.rightOfWayState({1, 5}), (RightOfWayState{5, true}));
    resolve({driving(5, {})});
    EXPECT_FALSE(memory(5).yield);
}

TEST_F(Traffic, APassingSideIsKeptForThreeQuartersOfASecond)
{
    const Command command = resolve({driving(1, {}), shoved(2, {45, -16}, {})})[0];
    EXPECT_EQ(command.disposition, Disposition::avoiding);
    EXPECT_EQ(command.limitingConstraints, LimitingConstraints{traffic});
    EXPECT_THAT(memory(1).passing, Optional(Field(&PassingState::side, 1)));

    resolve({driving(1, {})}, 0.5);
    EXPECT_TRUE(memory(1).passing);
    resolve({driving(1, {})}, 0.25);
    EXPECT_FALSE(memory(1).passing);
}

/// A pass is kept to get by on the move: an actor that has to stand and turns aside takes no side to come back to.
TEST_F(Traffic, AnActorThatStandsTakesNoPassingSide)
{
    const Command command = resolve({starting(1, {}), shoved(2, {20, -4}, {})})[0];
    EXPECT_EQ(command.velocity, (Vector{}));
    EXPECT_EQ(command.disposition, Disposition::avoiding);
    EXPECT_FALSE(memory(1).passing);
}

/// Two slow tanks that meet head on, closer than either keeps to others, each wait for the other to clear its way.
TEST_F(Traffic, ActorsThatWaitForEachOtherLongEnoughMayCrowdEachOther)
{
    std::vector<Request> requests = {standing(1, {}, 0, 48), standing(2, {19.5, 0}, pi, 48)};
    for (Request& request : requests)
        request.desiredVelocity = Vector::fromAngle(request.desiredHeading) * 8;
    int resolutions = 0;
    std::vector<Command> commands;
    do {
        commands = resolve(requests);
        ++resolutions;
    } while (resolutions < 2 * deadlockResolutions &&
             std::ranges::none_of(commands, [](const Command& c) { return moves(c.velocity); }));

    EXPECT_EQ(resolutions, deadlockResolutions + 2) << "one to note where they stand, then the deadlock's ticks";
    EXPECT_EQ(memory(1).heldCount, deadlockResolutions + 1);
    const Command& mover = moves(commands[0].velocity) ? commands[0] : commands[1];
    EXPECT_EQ(mover.limitingConstraints, LimitingConstraints{traffic});
    EXPECT_EQ(mover.navigationEffect, NavigationEffect::wait);

    // Getting clear of where it stood ends it. A way that the other's going frees neither counts nor ends it, nor
    // does wanting nothing, which gives no leave to move.
    requests[0].position = {0, 16};
    resolve(requests);
    EXPECT_EQ(memory(1).heldCount, 0);
    EXPECT_EQ(memory(2).heldCount, deadlockResolutions + 1);
    requests[1].desiredVelocity = {};
    EXPECT_FALSE(moves(resolve(requests)[1].velocity));
    EXPECT_EQ(memory(2).heldCount, deadlockResolutions + 1);
}

/// Two that have waited for each other head on until both may crowd get by each other: the one that yields to the
/// other makes room for it rather than standing in its way. Both standing their ground, they closed in until neither
/// could move.
TEST_F(Traffic, TwoDeadlockedHeadOnGetByEachOther)
{
    std::vector<Request> requests = {standing(1, {}, 0, 48), standing(2, {19.5, 0}, pi, 48)};
    for (int resolution = 0; resolution < 4 * deadlockResolutions; ++resolution) {
        for (Request& request : requests)
            request.desiredVelocity = Vector::fromAngle(request.id == 1 ? 0 : pi) * 8;
        const std::vector<Command> commands = resolve(requests);
        for (std::size_t index = 0; index < requests.size(); ++index) {
            requests[index].velocity = commands[index].velocity;
            requests[index].heading = commands[index].heading;
            requests[index].position += commands[index].velocity * frame;
        }
    }
    EXPECT_GT(requests[0].position.x, 19.5) << "the first got past where the second stood";
    EXPECT_LT(requests[1].position.x, 0) << "the second got past where the first stood";
}

/// In a knot of tanks that wait for each other, one shuffles a little way without getting clear of where it stood, or
/// finds its way free for a moment while a neighbour swings aside and back. Neither ends its wait: a knot that jostles
/// so never waited long enough for leave to crowd, and stood for minutes.
TEST(TrafficKnot, JostlingThatGetsAnActorNowhereDoesNotEndItsWait)
{
    const std::vector<std::pair<const char*, std::function<void(std::vector<Request>&, bool)>>> jostles = {
        {"shuffles aside by less than its width",
         [](std::vector<Request>& requests, bool) {
             requests[0].position = {0, 5};
         }},
        {"is free for a moment",
         [](std::vector<Request>& requests, bool isMoment) {
             requests[1].position = {19.5, isMoment ? 40.0 : 0.0};
         }},
    };
    for (const auto& [name, jostle] : jostles) {
        RuledWorld world;
        EnemyMotionCoordinator coordinator({.deadlockResolutionCount = deadlockResolutions});
        std::vector<Request> requests = {standing(1, {}, 0, 48), standing(2, {19.5, 0}, pi, 48)};
        for (Request& request : requests)
            request.desiredVelocity = Vector::fromAngle(request.desiredHeading) * 8;
        for (int resolution = 0; resolution < deadlockResolutions / 2; ++resolution)
            coordinator.resolve(requests, frame, 0.75, world);
        const Int heldBefore = coordinator.memory(1)->heldCount;
        ASSERT_GT(heldBefore, 0) << name;
        for (int resolution = 0; resolution < 10; ++resolution) {
            jostle(requests, resolution == 0);
            coordinator.resolve(requests, frame, 0.75, world);
        }
        EXPECT_GE(coordinator.memory(1)->heldCount, heldBefore) << name << ": the wait goes on";
    }
}

/// Two that wait for each other head on, each with a wall close behind it, get nowhere by crowding: neither may come
/// nearer the other. One whose new route asks for more room from walls than it has where it stands has room to back
/// into only inside that clearance; deadlocked, it backs into it, never nearer the wall than it must keep, and the two
/// get by each other before the patrol watchdog would report either.
TEST_F(Traffic, ADeadlockedActorBacksTowardsAWallToMakeRoom)
{
    constexpr double wallBehindFirst = -7;
    constexpr double wallBehindSecond = 27.1;
    world.environment = [](Point start, Point end, double radius) {
        return (end.x - radius >= wallBehindFirst || end.x > start.x) &&
               (end.x + radius < wallBehindSecond || end.x < start.x);
    };
    std::vector<Request> requests = {standing(1, {}, 0, 48), standing(2, {15.1, 0}, pi, 48)};
    for (Request& request : requests)
        request.desiredVelocity = Vector::fromAngle(request.desiredHeading) * 8;
    resolve(requests);
    requests[1].preferredStaticRadius = 15;
    for (int resolution = 0; resolution < watchdogResolutions; ++resolution) {
        const std::vector<Command> commands = resolve(requests);
        for (std::size_t index = 0; index < requests.size(); ++index) {
            requests[index].velocity = commands[index].velocity;
            requests[index].heading = commands[index].heading;
            requests[index].position += commands[index].velocity * frame;
        }
        ASSERT_LT(requests[1].position.x + requests[1].minimumStaticRadius, wallBehindSecond) << resolution;
    }
    EXPECT_GT(requests[0].position.x, requests[1].position.x) << "they got by each other";
}

/// A patroller that traffic holds gives its destination up after a while, stands for a moment and picks another, all
/// on the same spot. Those moments are not time it wanted to move, but they do not end its wait either.
TEST_F(Traffic, StandingAMomentWhereTrafficHoldsAnActorDoesNotEndItsWait)
{
    std::vector<Request> requests = {standing(1, {}, 0, 48), standing(2, {19.5, 0}, pi, 48)};
    const auto wantOn = [&](Request& request) {
        request.purpose = Purpose::navigate;
        request.desiredVelocity = Vector::fromAngle(request.desiredHeading) * 8;
    };
    for (Request& request : requests)
        wantOn(request);
    const auto anyMoves = [](const std::vector<Command>& commands) {
        return std::ranges::any_of(commands, [](const Command& c) { return moves(c.velocity); });
    };

    for (int resolution = 0; resolution < deadlockResolutions / 2; ++resolution)
        ASSERT_FALSE(anyMoves(resolve(requests))) << "resolution " << resolution;
    const Int heldBefore = memory(1).heldCount;
    ASSERT_GT(heldBefore, 0);

    requests[0].purpose = Purpose::hold;
    requests[0].desiredVelocity = {};
    for (int resolution = 0; resolution < 30; ++resolution)
        ASSERT_FALSE(anyMoves(resolve(requests))) << "standing, resolution " << resolution;
    EXPECT_EQ(memory(1).heldCount, heldBefore) << "a moment of standing neither counts nor ends the wait";

    wantOn(requests[0]);
    int resolutions = 0;
    while (resolutions < deadlockResolutions && !anyMoves(resolve(requests)))
        ++resolutions;
    EXPECT_LT(resolutions, deadlockResolutions) << "leave to crowd comes as if the patroller had never stood";
}

/// Only traffic counts towards leave to crowd: walls that keep a lone actor where it is give it none.
TEST_F(Traffic, AnActorThatAWallHoldsUpIsNeverGivenLeaveToCrowd)
{
    world.buildWall(8);
    Request pressed = starting(1, {0, 0});
    for (int resolution = 0; resolution < 2 * deadlockResolutions; ++resolution) {
        const Command command = resolve({pressed})[0];
        pressed.position += command.velocity * frame;
        pressed.velocity = command.velocity;
        ASSERT_EQ(memory(1).heldCount, 0) << "resolution " << resolution;
    }
    EXPECT_LT(pressed.position.x, 8);
}

/// A goal one cell from a standing neighbour lies inside its spacing, though a tank fits there. A tank that has got
/// into that room is sent back out of it whatever it wants, and never stands still long enough to count as waiting.
TEST_F(Traffic, AnActorSentBackFromItsGoalLongEnoughMayCrowdAStandingNeighbour)
{
    Request neighbour = standing(2, {});
    neighbour.purpose = Purpose::hold;
    Request tank = standing(1, {0, -17}, pi / 2, 48);
    tank.desiredVelocity = {0, 6};
    tank.velocity = {0, -3};
    std::vector<double> climbs;
    for (int resolution = 0; resolution < deadlockResolutions + 2; ++resolution)
        climbs.push_back(resolve({tank, neighbour})[0].velocity.dy);
    EXPECT_TRUE(std::ranges::all_of(climbs | std::views::take(deadlockResolutions + 1), [](double dy) {
        return dy < 0;
    })) << "the deadlock's ticks of being sent back";
    EXPECT_GT(climbs.back(), 0);
    EXPECT_EQ(memory(1).heldCount, deadlockResolutions + 1);
}

TEST_F(Traffic, AnActorInsideAWallBacksOutAndIsThenFree)
{
    world.buildWall(5);
    world.behavior = [](Point, Point) { return false; };
    Request request = starting(2, {});
    request.desiredVelocity = {};
    for (int step = 0; step < 90; ++step) {
        const Command command = resolve({request})[0];
        if (!memory(2).escape)
            break;
        EXPECT_EQ(command.limitingConstraints, LimitingConstraints{environment});
        EXPECT_LE(command.velocity.dx, 0);
        request.position += command.velocity * frame;
        request.velocity = command.velocity;
        request.heading = command.heading;
    }
    EXPECT_FALSE(memory(2).escape);
    EXPECT_LT(request.position.x, -2);
}

TEST_F(Traffic, AnEscapeMovesOnWhenAskedAndEndsWhenItNoLongerFits)
{
    world.buildWall(5);
    const Request stuck = starting(2, {});
    resolve({stuck});
    const std::size_t first = escapeOf(2).activeDirectionIndex;
    EXPECT_EQ(first, 17u) << "the first heading past a quarter turn";
    coordinator.requestStaticEscapeAdvance(2);
    resolve({stuck});
    EXPECT_EQ(escapeOf(2).activeDirectionIndex, first + 1);

    Request wider = stuck;
    wider.preferredStaticRadius = 9;
    resolve({wider});
    EXPECT_EQ(escapeOf(2).activeDirectionIndex, first);
    EXPECT_EQ(escapeOf(2).activeDirection().clearanceRadius, 9);

    coordinator.removeStaticEscapeState(2);
    EXPECT_FALSE(memory(2).escape);
    resolve({stuck});
    coordinator.invalidateStaticEnvironment();
    EXPECT_FALSE(memory(2).escape);

    resolve({stuck});
    Request holding = stuck;
    holding.purpose = Purpose::hold;
    resolve({holding});
    EXPECT_FALSE(memory(2).escape);
}

TEST_F(Traffic, AnEscapeBlockedByANeighbourTakesAnotherDirection)
{
    world.buildWall(5);
    Request stuck = starting(2, {});
    stuck.maximumTurnRate = 1000;
    const Command command = resolve({stuck, shoved(3, {-2, 16}, {})})[0];
    EXPECT_LT(command.velocity.dy, 0);
    EXPECT_EQ(command.limitingConstraints, (LimitingConstraints{environment, traffic}));
    EXPECT_EQ(command.navigationEffect, NavigationEffect::recover);
    EXPECT_LT(escapeOf(2).activeDirection().heading, 0);
}

using TrafficDeathTest = Traffic;

TEST_F(TrafficDeathTest, BrokenRequestsStopTheProcess)
{
    Request request = standing(3, {});
    EXPECT_DEATH(resolve({}, 0), "requires finite durations");
    request.maximumBraking = 0;
    EXPECT_DEATH(resolve({request}), "request 3 .* speed 64.0, acceleration 256.0, braking 0.0");
    request.minimumStaticRadius = 8;
    EXPECT_DEATH(resolve({request}), "dynamic 7.25, preferred static 7.0, minimum static 8.0");
    request.velocity.dx = infinity;
    EXPECT_DEATH(resolve({request}), "requires finite pose and velocity values");
    EXPECT_DEATH(resolve({request, request}), "require unique actor identifiers");
}

}  // namespace
}  // namespace vxm::traffic
