#include "Platform/base/Random.h"
#include "VXMMapCore/geometry/MapSightTopology.h"
#include "tests/support/BruteForceSight.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

/// Positive for a polygon that runs by increasing angle.
double area(const std::vector<MapSightPoint>& polygon)
{
    double twice = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const MapSightPoint a = polygon[index];
        const MapSightPoint b = polygon[(index + 1) % polygon.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2;
}

TEST(Sight, AnEmptyMapShowsItsFourCorners)
{
    const std::vector<MapSightPoint> corners{{3, 3}, {0, 3}, {0, 0}, {3, 0}};
    for (const MapSightPoint origin : {MapSightPoint{1.5, 1.5}, {1, 2}, {0.01, 2.7}})
        EXPECT_EQ(MapSightTopology(3, 3, {}).visibleRegion(origin)->polygon, corners);
}

TEST(Sight, WallsThatTouchDiagonallyKeepTheirSharedCorner)
{
    const MapSightTopology topology(4, 4, {{1, 1}, {2, 2}});
    EXPECT_NEAR(area(topology.visibleRegion({3.5, 1.5})->polygon), 7.5, 1e-9);
    EXPECT_TRUE(topology.canSee({2.5, 1.5}, {2, 2}));
    EXPECT_FALSE(topology.canSee({2.5, 1.5}, {1.5, 2.5}));
}

TEST(Sight, ABadOriginSeesNothing)
{
    const MapSightTopology topology(4, 4, {{1, 1}});
    for (const MapSightPoint origin :
         {MapSightPoint{1.5, 1.5}, {2, 1.5}, {2, 2}, {0, 3}, {4, 3}, {9, 1}, {std::nan(""), 1}}) {
        EXPECT_FALSE(topology.visibleRegion(origin));
        EXPECT_FALSE(topology.canSee(origin, {3.5, 3.5}));
    }
    EXPECT_TRUE(topology.canSee({3, 3}, {3, 3}));
    EXPECT_FALSE(topology.canSee({3, 3}, {4.1, 3}));
}

TEST(Sight, OriginsWithinRoundingOfAWallOrOfARayThroughCornersHaveARegion)
{
    const MapSightTopology topology(6, 6, {{2, 1}, {3, 4}});
    for (const MapSightPoint origin : {MapSightPoint{0.5, 0.5}, {2 - 1e-15, 1.5}, {2 - 1e-15, 2}, {1e-15, 1e-15}}) {
        const double expected = area(topology.visibleRegion(origin)->polygon);
        for (double nudge = 1e-16; nudge < 1e-8; nudge *= 3)
            EXPECT_NEAR(area(topology.visibleRegion({origin.x, origin.y + nudge}).value().polygon), expected, 1e-6);
    }
}

TEST(Sight, AgreesWithBruteForceOnRandomMaps)
{
    RandomGenerator random(7);
    for (int round = 0; round < 300; ++round) {
        const Int width = random.integer(1, 16);
        const Int height = random.integer(1, 16);
        std::set<MapCell> walls;
        for (Int count = random.integer(0, width * height / 2); count > 0; --count)
            walls.insert({random.integer(0, width - 1), random.integer(0, height - 1)});
        const MapSightTopology topology(width, height, walls);
        const test::BruteForceSight reference(topology);

        // Points on the half-cell lattice line up with corners and edges all the time.
        const auto coordinate = [&](Int extent) {
            return round % 2 == 0 ? random.uniform(0, double(extent)) : double(random.integer(0, 2 * extent)) / 2;
        };
        for (int attempt = 0; attempt < 10; ++attempt) {
            const MapSightPoint origin{coordinate(width), coordinate(height)};
            const auto region = topology.visibleRegion(origin);
            if (!region)
                continue;
            ASSERT_NEAR(area(region->polygon), area(reference.polygon(origin)), 1e-6) << "round " << round;
            for (int line = 0; line < 20; ++line) {
                const MapSightPoint target{coordinate(width), coordinate(height)};
                ASSERT_EQ(topology.canSee(origin, target), reference.canSee(origin, target)) << "round " << round;
            }
        }
    }
}

}  // namespace
}  // namespace vxm
