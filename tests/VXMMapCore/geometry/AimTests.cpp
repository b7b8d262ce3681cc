#include "VXMMapCore/geometry/AimAssist.h"
#include "VXMMapCore/geometry/AimMath.h"
#include "VXMMapCore/geometry/GlitchEnvelope.h"

#include <gtest/gtest.h>

namespace vxm {
namespace {

TEST(AimMath, TurnsTheShorterWayAndStaysWithinHalfATurn)
{
    EXPECT_DOUBLE_EQ(AimMath::wrapAngle(3 * pi / 2), -pi / 2);
    EXPECT_EQ(AimMath::wrapAngle(-pi), pi);
    EXPECT_EQ(AimMath::wrapAngle(pi), pi);
    EXPECT_DOUBLE_EQ(AimMath::turn(3, -3, 0.1), 3.1);
    EXPECT_DOUBLE_EQ(AimMath::turn(-3, 3, 0.2), 2 * pi - 3.2);
    EXPECT_EQ(AimMath::turn(0.5, 0.25, 1), 0.25);
}

TEST(AimMath, LeadsATargetAndDrawsOnlyForASpread)
{
    const auto aim = [](double spread, RandomGenerator& random) {
        return AimMath::leadAngleWithSpread({0, 0}, {100, 0}, {0, 40}, 100, spread, AimMath::leadFactor, random);
    };
    RandomGenerator random(1);
    EXPECT_DOUBLE_EQ(aim(0, random), std::atan2(20, 100));
    EXPECT_EQ(random, RandomGenerator(1));
    EXPECT_NEAR(aim(0.1, random), std::atan2(20, 100), 0.1);
    EXPECT_NE(random, RandomGenerator(1));
}

TEST(AimMath, SectorsRunClockwiseFromUp)
{
    const std::pair<Vector, Int> cases[]{{{0, 1}, 0},   {{1, 0}, 4},    {{0, -1}, 8},
                                         {{-1, 0}, 12}, {{116, 48}, 3}, {{-1e-9, 1}, 0}};
    for (const auto& [direction, sector] : cases)
        EXPECT_EQ(AimMath::directionSector(direction.dx, direction.dy, 16), sector);
}

TEST(AimAssist, PrefersTheStraightestThenTheNearestThenTheFirst)
{
    EXPECT_TRUE(AimAssist::isTargetInCone({0, 0}, {0, 10}, 0, pi / 2, 10));
    EXPECT_FALSE(AimAssist::isTargetInCone({0, 0}, {0, 0}, 0, pi, 10));

    const AimAssist::Candidate candidates[]{{{2, 1}}, {{20, 0}}, {{9, 0}}, {{5, 0}, {1, 0}}, {{5, 0}, {2, 0}}};
    EXPECT_EQ(AimAssist::bestCandidate({0, 0}, 0, 1, 10, candidates), candidates[3]);
    EXPECT_FALSE(AimAssist::bestCandidate({0, 0}, pi, 1, 10, candidates));
}

TEST(GlitchEnvelope, FallsQuadraticallyWithinItsRun)
{
    const std::pair<double, double> cases[]{{0, 1}, {0.15, 0.25}, {0.3, 0}, {-0.1, 0}, {std::nan(""), 0}};
    for (const auto& [elapsed, strength] : cases)
        EXPECT_DOUBLE_EQ(GlitchEnvelope::intensity(elapsed, 0.3), strength);
}

}  // namespace
}  // namespace vxm
