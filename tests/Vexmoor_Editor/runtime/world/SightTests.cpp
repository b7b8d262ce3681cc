#include "Platform/scene/Path.h"
#include "Vexmoor_Editor/runtime/world/LineOfSight.h"

#include <gmock/gmock.h>

namespace vxm::test {
namespace {

using testing::ElementsAre;

constexpr MapGrid grid{7, 3};
const std::set<MapCell> wall{{3, 0}, {3, 1}, {3, 2}};

bool sees(const LineOfSight& sight, MapCell cell)
{
    return Path::polygon(sight.polygon()).contains(grid.scenePosition(cell));
}

TEST(LineOfSight, KeepsItsPolygonUnlessTheOriginMovesToAnOpenPlace)
{
    LineOfSight sight(grid, wall, {1, 1});
    const GameplayLineOfSightState first = sight.snapshot();
    EXPECT_TRUE(sees(sight, {2, 0}));
    EXPECT_FALSE(sees(sight, {4, 1}));

    for (const Point origin : {first.origin, grid.scenePosition({3, 1}), Point{500, 0}, Point{NAN, 0}}) {
        EXPECT_FALSE(sight.moveTo(origin));
        EXPECT_EQ(sight.snapshot(), first);
    }

    EXPECT_TRUE(sight.moveTo(grid.scenePosition({5, 0})));
    EXPECT_GT(sight.snapshot().revision, first.revision);
    EXPECT_TRUE(sees(sight, {4, 1}));
}

TEST(LineOfSight, IsSoundEvenWhenItStartsInAWall)
{
    LineOfSight sight(grid, wall, {3, 1});
    sight.snapshot().validate();
    sight.open({{3, 0}}, sight.origin(), VisibilityRevealStyle::keyWall());
    sight.snapshot().validate();
}

TEST(VisibilityReveal, RunsFromTheOldPolygonToTheNewAndShowsItsEndOnce)
{
    LineOfSight sight(grid, wall, {1, 1});
    const std::vector<Point> before = sight.polygon();
    sight.open({{3, 2}, {3, 1}}, sight.origin(), VisibilityRevealStyle::breachPanel());

    const GameplayVisibilityRevealState reveal = sight.snapshot().reveal.value();
    EXPECT_TRUE(sees(sight, {4, 1}));
    EXPECT_EQ(reveal.previousPolygon, before);
    EXPECT_EQ(reveal.revealedPolygon, sight.polygon());
    EXPECT_THAT(reveal.sources, ElementsAre(grid.scenePosition({3, 1}), grid.scenePosition({3, 2})));
    EXPECT_EQ(reveal.featherWidth, 8);

    for (const double progress : {1.0 / 3, 2.0 / 3, 1.0}) {
        sight.advanceVisibilityReveal(0.1);
        sight.advanceVisibilityReveal(0);
        EXPECT_NEAR(sight.snapshot().reveal.value().progress, progress, 1e-12);
    }
    sight.advanceVisibilityReveal(0.1);
    EXPECT_FALSE(sight.snapshot().reveal);
}

TEST(VisibilityReveal, IsReplacedByTheNextOpeningWhichFallsBackOnTheLastGoodOrigin)
{
    LineOfSight sight(grid, wall, {1, 1});
    sight.open({{3, 0}}, sight.origin(), VisibilityRevealStyle::keyWall());
    sight.advanceVisibilityReveal(0.2);
    const std::vector<Point> between = sight.polygon();
    sight.open({{3, 1}}, grid.scenePosition({3, 2}), VisibilityRevealStyle::breachPanel());

    const GameplayVisibilityRevealState reveal = sight.snapshot().reveal.value();
    EXPECT_EQ(reveal.revision, 2U);
    EXPECT_EQ(reveal.progress, 0);
    EXPECT_EQ(reveal.previousPolygon, between);
    EXPECT_EQ(reveal.revealedOrigin, grid.scenePosition({1, 1}));
    EXPECT_TRUE(sees(sight, {4, 1}));
}

}  // namespace
}  // namespace vxm::test
