#include "tests/Vexmoor_Editor/runtime/ai/traffic/TrafficFixtures.h"

#include <gmock/gmock.h>

namespace vxm::traffic {
namespace {

using testing::Each;
using testing::Field;

std::vector<Candidate> candidatesOf(const Request& request, int side = -1, double duration = frame)
{
    std::vector<Candidate> candidates;
    EnemyMotor(request, duration).candidates(side, candidates);
    return candidates;
}

TEST(EnemyMotor, CrossesTheHeadingFanWithTheSpeedLadder)
{
    Request request = standing(1, {});
    request.desiredVelocity = {64, 0};
    request.maximumTurnRate = 1000;
    const double top = 256 * frame;
    const double speeds[] = {top, 0.75 * top, 0.5 * top, 0};
    const double offsets[] = {0, pi / 8, -pi / 8, pi / 4, -pi / 4, pi / 2, -pi / 2};

    for (int side : {-1, 1}) {
        const std::vector<Candidate> candidates = candidatesOf(request, side);
        ASSERT_EQ(candidates.size(), 7u * 4 + 7u * 3);
        for (Int index = 0; index < 28; ++index) {
            const Candidate& candidate = candidates[index];
            const double heading = side * offsets[index / 4];
            EXPECT_EQ(candidate.ordinal, index);
            EXPECT_NEAR(candidate.heading, heading, 1e-12);
            EXPECT_NEAR(dot(candidate.velocity, Vector::fromAngle(heading)), speeds[index % 4], 1e-12);
            EXPECT_EQ(candidate.passingSide, (heading > 0) - (heading < 0));
            EXPECT_EQ(candidate.kind == CandidateKind::nominal, index == 0);
            EXPECT_EQ(candidate.kind == CandidateKind::yielding, index == 3);
            EXPECT_FALSE(candidate.isRevalidationOnly);
        }
        for (const Candidate& candidate : std::span(candidates).subspan(28)) {
            EXPECT_TRUE(candidate.isRevalidationOnly);
            EXPECT_LT(dot(candidate.velocity, Vector::fromAngle(candidate.heading)), 0);
        }
    }

    request.purpose = Purpose::hold;
    request.maximumTurnRate = 0;
    EXPECT_EQ(candidatesOf(request).size(), 4u);
}

TEST(EnemyMotor, ChangesSpeedNoFasterThanItBrakes)
{
    Request request = driving(1, {});
    request.maximumBraking = 100;
    request.velocity = {-10, 0};
    for (const Candidate& candidate : candidatesOf(request, -1, 1.0 / 60)) {
        EXPECT_LT(candidate.velocity.dx, -8);
        EXPECT_FALSE(candidate.isRevalidationOnly);
    }

    request.velocity = {200, 0};
    for (const Candidate& candidate : candidatesOf(request))
        EXPECT_NEAR(candidate.velocity.length(), 200 - 100 * frame, 1e-9);
}

TEST(EnemyMotor, AnIdleActorWithABackwardResidueStillGetsACandidate)
{
    Request request = standing(1, {}, 0, 0);
    request.purpose = Purpose::hold;
    request.velocity = {-1e-15, 0};
    request.desiredHeading = 1;

    EXPECT_EQ(candidatesOf(request), std::vector{Candidate{.heading = pi * frame}});

    RuledWorld world;
    EXPECT_EQ(EnemyMotionCoordinator().resolve({&request, 1}, frame, 0.75, world)[0], Command{.heading = pi * frame});
}

TEST(EnemyMotor, EscapesBackwardsWhenThatTurnsLessAndDropsRepeatedMoves)
{
    const Request request = standing(1, {});
    const StaticEscapeHeading headings[] = {{2.5, 7}, {2.6, 7}, {2.6, 6}};
    std::vector<Candidate> candidates;
    EnemyMotor(request, frame).staticEscapeCandidates(headings, candidates);

    std::vector<Int> ordinals;
    ordinals.reserve(candidates.size());
    for (const Candidate& candidate : candidates)
        ordinals.push_back(candidate.ordinal);
    EXPECT_EQ(ordinals, (std::vector<Int>{0, 1, 2, 3, 7, 8, 9, 10, 11}));
    EXPECT_THAT(candidates, Each(Field(&Candidate::heading, -pi * frame)));
    EXPECT_LT(candidates[0].velocity.dx, 0);
}

TEST(EnemyMotor, TurnsAlongTheShorterArc)
{
    EXPECT_NEAR(EnemyMotor::turn(3, -3, 0.2), 3.2 - 2 * pi, 1e-12);
    EXPECT_NEAR(EnemyMotor::turn(3, -3, 1), -3, 1e-12);
    EXPECT_EQ(EnemyMotor::turn(0, -pi, 0.5), -0.5);
}

}  // namespace
}  // namespace vxm::traffic
