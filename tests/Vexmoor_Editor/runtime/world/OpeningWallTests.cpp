#include "Platform/base/Random.h"
#include "Vexmoor_Editor/runtime/world/walls/BreachPanelDissolve.h"
#include "tests/Vexmoor_Editor/runtime/world/WorldScene.h"

#include <gmock/gmock.h>

namespace vxm::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

const std::vector<std::string_view> breachRows{"E..#...", "...#...", ".S.B...", "...B...", "...#..."};

const SpriteNode& debris(const WorldScene& scene, std::size_t index)
{
    return static_cast<const SpriteNode&>(*scene.layers.debrisContainer->children().at(index));
}

/// The tank's contact with the static body on a cell, as the simulation would report it.
PhysicsContact touch(const WorldScene& scene, MapCell cell)
{
    const NodePtr* wall = findFirst(scene.layers.mapNode->children(), [&](const NodePtr& node) {
        return node->position() == scene.at(cell) && node->physicsBody()->shape() == PhysicsBody::Shape::rectangle;
    });
    return {.bodyA = (*wall)->physicsBody(), .bodyB = scene.tank->physicsBody()};
}

TEST(BreachPanels, APlayersBulletOpensOneForMovementSightAndRoutes)
{
    const auto scene = WorldScene::make(breachRows);
    const SpriteNode* farWall = scene->terrainSprite({3, 0});
    scene->shoot({2, 2}, {288, 0}, BodyMasks::enemyProjectile);
    scene->play(0.1);
    ASSERT_NE(scene->terrainSprite({3, 2}), nullptr);

    // The second bullet finds no closed panel, and ends like any that hits a wall.
    scene->shoot({2, 2}, {288, 0});
    scene->shoot({2, 2}, {288, 0});
    scene->play(0.05);
    EXPECT_TRUE(scene->layers.bulletContainer->children().empty());
    EXPECT_EQ(scene->terrainSprite({3, 2}), nullptr);
    EXPECT_TRUE(scene->sees({5, 2}));
    EXPECT_TRUE(scene->isNavigable({3, 2}));
    EXPECT_TRUE(scene->world.enemyWorld().enemyHasLineOfSight(scene->at({5, 2}), scene->at({1, 2})));
    EXPECT_EQ(scene->environmentChanges, 1);
    EXPECT_THAT(scene->world.lineOfSightSnapshot().reveal.value().sources, ElementsAre(scene->at({3, 2})));

    const auto& variants = scene->assets<PreparedAutotileAssets>("wall");
    EXPECT_EQ(scene->terrainSprite({3, 1})->texture(), variants[{MapAutotileConnections::up}]);
    EXPECT_EQ(scene->terrainSprite({3, 3})->texture(), variants[{MapAutotileConnections::down}]);
    EXPECT_EQ(scene->terrainSprite({3, 0}), farWall) << "the rest of the map is left as it is";

    EXPECT_EQ(debris(*scene, 0).attribute("a_breach_direction"), (ShaderValue{1, 0}));
    EXPECT_EQ(debris(*scene, 0).attribute("a_breach_seed"), ShaderValue{17});
    scene->drive({72, 0}, 1);
    EXPECT_GT(scene->tank->position().x, scene->at({4, 2}).x);
    EXPECT_TRUE(scene->layers.debrisContainer->children().empty());
}

TEST(BreachPanels, ABulletThatStandsStillOpensOneToo)
{
    const auto scene = WorldScene::make(breachRows);
    scene->shoot({3, 2}, {});
    scene->play(0.05);
    EXPECT_EQ(scene->terrainSprite({3, 2}), nullptr);
}

TEST(BreachPanels, FlickerOnTheirOwnScheduleAndSkipOpenedCells)
{
    const auto scene = WorldScene::make(breachRows);
    scene->shoot({2, 3}, {288, 0});
    scene->play(0.125);

    const double wait = 4 + 4 * RandomGenerator(17).unit();
    scene->world.advancePresentation(wait - 0.125 - 0.5 / 30);
    for (const double brightness : {1.0, 0.9, 0.96, 0.86, 1.0, 1.0}) {
        EXPECT_DOUBLE_EQ(scene->terrainSprite({3, 2})->colorBlendFactor(), 1 - brightness);
        scene->world.advancePresentation(1.0 / 30);
    }
}

TEST(BreachPanelFlickerSection, JoinsCellsAlongEdgesAndCatchesUpOnLongSteps)
{
    auto sections = BreachPanelFlickerSection::sections({{6, 3}, {5, 2}, {4, 2}}, 20);
    ASSERT_EQ(sections.size(), 2U);
    EXPECT_EQ(sections[0].seed(), 44U);
    EXPECT_EQ(sections[1].seed(), 66U);

    BreachPanelFlickerSection stepped = sections[0];
    for (int step = 0; step < 6400; ++step)
        stepped.advance(1.0 / 64);
    sections[0].advance(100);
    EXPECT_GE(stepped.cycleIndex(), 12U);
    EXPECT_EQ(sections[0].cycleIndex(), stepped.cycleIndex());
}

TEST(BreachPanelDissolve, HasEightFrames)
{
    using BreachPanelDissolve::Frame;
    const std::pair<double, Frame> cases[]{{0, {0}}, {0.1, {3}}, {0.25, {7}}, {8.0 / 30, {7, true}}, {1e30, {7, true}}};
    for (const auto& [elapsed, frame] : cases)
        EXPECT_EQ(BreachPanelDissolve::frameAt(elapsed), frame) << elapsed;
}

TEST(KeyWalls, BlockWithoutAKeyAndDissolveWholeForOne)
{
    const auto scene = WorldScene::make({"....#..", "kkS.D..", "....D.E", "....#.."});
    const auto& door = scene->assets<PreparedKeyWallAssets>("door");
    EXPECT_EQ(scene->terrainSprite({4, 1})->texture(), door.top);
    EXPECT_EQ(scene->terrainSprite({4, 2})->texture(), door.bottom);

    scene->drive({72, 0}, 1);
    EXPECT_LT(scene->tank->position().x, scene->at({4, 1}).x - 14);

    scene->drive({-72, 0}, 1);
    EXPECT_THAT(scene->world.keys().keyCounts(), ElementsAre(Pair("door", 2)));
    EXPECT_TRUE(scene->layers.powerupContainer->children().empty());

    scene->drive({72, 0}, 0.8);
    EXPECT_THAT(scene->world.keys().keyCounts(), ElementsAre(Pair("door", 1)));
    EXPECT_TRUE(scene->isNavigable({4, 2}));
    EXPECT_TRUE(scene->sees({6, 2}));
    EXPECT_EQ(scene->world.lineOfSightSnapshot().reveal.value().featherWidth, 12);
    EXPECT_TRUE(scene->layers.keyWallMotifContainer->children().empty());
    ASSERT_EQ(scene->layers.debrisContainer->children().size(), 3U);
    EXPECT_EQ(debris(*scene, 2).texture(), door.motif);
    EXPECT_EQ(debris(*scene, 2).attribute("a_breach_seed"), ShaderValue{31 * 11 + 2});
}

TEST(KeyWalls, InOneStepAKeyCountsOnceAndOpensTheFirstRunWhileTouchWallsAreFree)
{
    const auto scene = WorldScene::make({"DDD...", "..S.kE", "......", "GG..D.", "....D."});
    const PhysicsContact key{.bodyA = scene->tank->physicsBody(),
                             .bodyB = scene->layers.powerupContainer->childNamed("key")->physicsBody()};
    scene->world.processKeyWallContacts(
        std::vector{touch(*scene, {0, 0}), touch(*scene, {4, 4}), touch(*scene, {1, 3}), key, key});

    EXPECT_TRUE(scene->world.keys().keyCounts().empty());
    EXPECT_TRUE(scene->isNavigable({4, 3})) << "vertical runs come first";
    EXPECT_FALSE(scene->isNavigable({0, 0}));
    EXPECT_TRUE(scene->isNavigable({0, 3}));
    EXPECT_EQ(scene->environmentChanges, 1);
    EXPECT_EQ(scene->world.lineOfSightSnapshot().reveal.value().sources.size(), 4U);
}

TEST(KeyWalls, ATouchDeadOnTheEndDissolvesAlongTheRun)
{
    const auto horizontal = WorldScene::make({"......", "S.GG.E"});
    horizontal->drive({72, 0}, 0.3);
    EXPECT_EQ(debris(*horizontal, 0).attribute("a_breach_direction"), (ShaderValue{1, 0}));

    EXPECT_EQ(keyWallContactSide({}, {0, 15}, {0, 0}), (Vector{0, -1}));
    EXPECT_EQ(keyWallContactSide({}, {3, 15}, {0, 0}), (Vector{-1, 0}));
}

TEST(KeyWalls, StayClosedToATankThatALaserDestroyedInTheSameStep)
{
    const auto scene = WorldScene::make({"L.....", "S.GG.E"});
    scene->areHitsFatal = true;
    const NodePtr wreck = scene->tank;
    const std::vector contacts{touch(*scene, {2, 1}), touch(*scene, {0, 0})};
    scene->world.processKeyWallContacts(scene->world.consumeLaserProjectileContacts(contacts));
    scene->world.updateLineOfSight();

    EXPECT_EQ(scene->tank, nullptr);
    EXPECT_FALSE(scene->isNavigable({2, 1}));
}

TEST(KeyWalls, TheMotifSitsMidwayAndShowsWhileEitherFaceIsInSight)
{
    const auto scene = WorldScene::make({"S.#....", "..#.DD.", "..#...k", "......E"});
    const Node& motif = *scene->layers.keyWallMotifContainer->children().at(0);
    EXPECT_EQ(motif.position(), scene->at({4, 1}) + (Vector{8, 0}));
    EXPECT_TRUE(motif.isHidden());

    const std::pair<MapCell, bool> cases[]{{{4, 3}, true}, {{1, 1}, false}, {{5, 0}, true}};
    for (const auto& [cell, isShown] : cases) {
        scene->tank->setPosition(scene->at(cell));
        scene->world.updateLineOfSight();
        EXPECT_EQ(motif.isHidden(), !isShown) << cell.x;
    }
}

}  // namespace
}  // namespace vxm::test
