#include "tests/Vexmoor_Editor/runtime/ai/traffic/Crowd.h"

#include <gtest/gtest.h>

#include <map>

namespace vxm::traffic {
namespace {

constexpr double contact = 14.5;
constexpr double wallClearance = 7.5;
constexpr double slack = 0.001;

void checkCommand(const Request& request, const Command& command, const Arena& arena, double duration)
{
    ASSERT_TRUE(command.velocity.isFinite() && std::isfinite(command.heading));
    ASSERT_EQ(command.disposition == Disposition::forced, request.isForced);
    ASSERT_FALSE(request.purpose == Purpose::hold && command.disposition == Disposition::yielding);
    const double turn = std::abs(std::remainder(command.heading - request.heading, 2 * pi));
    ASSERT_LE(turn, request.maximumTurnRate * duration + 1e-9);

    if (request.isForced) {
        ASSERT_TRUE(command.velocity == request.velocity || command.velocity == Vector{});
    } else {
        const double speed = request.velocity.length();
        const double limit = std::min(speed + request.maximumAcceleration * duration, request.maximumSpeed);
        ASSERT_LE(command.velocity.length(), std::max(speed, limit) + 1e-6);
        ASSERT_NEAR(cross(command.velocity, Vector::fromAngle(command.heading)), 0, 1e-9) << "tanks do not strafe";
    }

    const Point end = request.position + command.velocity * duration;
    if (end == request.position)
        return;
    for (const Rect& wall : arena.wallsAround(end))
        ASSERT_GT(Arena::gap(end, wall), std::min(wallClearance, Arena::gap(request.position, wall)));
}

/// Samples every pair through the frame, whether or not the broad phase saw it.
void checkSeparation(std::span<const Request> requests, std::span<const Command> commands, double duration)
{
    for (std::size_t a = 0; a < requests.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            const Vector offset = requests[a].position - requests[b].position;
            const Vector step = (commands[a].velocity - commands[b].velocity) * duration;
            const double least = std::min(offset.length(), contact) - slack;
            for (double share : {0.25, 0.5, 1.0})
                ASSERT_GE((offset + step * share).length(), least) << requests[a].id << " and " << requests[b].id;
        }
    }
}

TEST(TrafficSoak, CrowdsStayOutOfEachOtherAndOfWalls)
{
    std::map<std::string, int> seen;
    for (int seed = 1; seed <= 12; ++seed) {
        const double duration = std::array{1.0 / 30, 1.0 / 20, 1.0 / 15}[seed % 3];
        const int side = 8 + seed % 4 * 4;
        const double wallShare = seed % 5 * 0.05;
        Crowd crowd(seed, side, wallShare, 24);
        Crowd twin(seed, side, wallShare, 24);
        for (int step = 0; step < 400; ++step) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", tick " << step);
            crowd.plan(duration);
            twin.plan(duration);
            const std::span<const Command> commands = crowd.resolve(duration);
            ASSERT_EQ(commands.size(), crowd.requests().size());
            ASSERT_TRUE(std::ranges::equal(commands, twin.resolve(duration)));
            ASSERT_NO_FATAL_FAILURE(checkSeparation(crowd.requests(), commands, duration));
            for (std::size_t index = 0; index < commands.size(); ++index) {
                const Request& request = crowd.requests()[index];
                ASSERT_NO_FATAL_FAILURE(checkCommand(request, commands[index], crowd.arena(), duration));
                ++seen[commands[index].limitingConstraints.description()];
                seen["moving"] += commands[index].velocity.length() > 1;
                seen["escaping"] += crowd.coordinator().memory(request.id)->escape.has_value();
            }
            crowd.apply(commands, duration);
            twin.apply(commands, duration);
        }
    }

    // A frozen or an untroubled crowd would prove nothing.
    for (const char* kind : {"none", "environment", "behavior", "traffic", "environment,traffic", "escaping"})
        EXPECT_GT(seen[kind], 200) << kind;
    EXPECT_GT(seen["moving"], 25'000);
}

TEST(TrafficSoak, TwoTanksMeetingHeadOnPassEachOther)
{
    for (MobMovementStyle style :
         {MobMovementStyle::cautious, MobMovementStyle::ordinary, MobMovementStyle::reckless}) {
        RuledWorld world;
        EnemyMotionCoordinator coordinator({.deadlockResolutionCount = deadlockResolutions});
        std::vector requests = {driving(1, {}), driving(2, {300, 0}, pi)};
        const Point goals[] = {{1000, 0}, {-700, 0}};
        for (int step = 0; step < 240; ++step) {
            for (std::size_t index : {0, 1}) {
                const Vector direction = (goals[index] - requests[index].position).normalized();
                requests[index].style = style;
                requests[index].desiredVelocity = direction * 64;
                requests[index].desiredHeading = direction.angle();
            }
            const std::span<const Command> commands = coordinator.resolve(requests, frame, 0.75, world);
            for (std::size_t index : {0, 1}) {
                requests[index].position += commands[index].velocity * frame;
                requests[index].velocity = commands[index].velocity;
                requests[index].heading = commands[index].heading;
            }
        }
        EXPECT_GT(requests[0].position.x, 300) << static_cast<int>(style);
        EXPECT_LT(requests[1].position.x, 0) << static_cast<int>(style);
    }
}

}  // namespace
}  // namespace vxm::traffic
