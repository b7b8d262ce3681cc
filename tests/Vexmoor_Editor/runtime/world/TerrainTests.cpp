#include "Platform/scene/FloorNode.h"
#include "tests/Vexmoor_Editor/runtime/world/WorldScene.h"
#include "tests/support/PlaceholderPackages.h"

#include <gtest/gtest.h>

namespace vxm::test {
namespace {

TEST(BodyMasks, CombineTheIntendedCategories)
{
    EXPECT_EQ(BodyMasks::tank.collision, 6166U);
    EXPECT_EQ(BodyMasks::shieldedTank.collision, 6150U);
    EXPECT_EQ(BodyMasks::enemy.collision, 6167U);
    EXPECT_EQ(BodyMasks::enemyAgainstShield.collision, 7190U);
    EXPECT_EQ(BodyMasks::playerBullet.contactTest, 2566U);
    EXPECT_EQ(BodyMasks::enemyProjectile.contactTest, 3591U);
    EXPECT_EQ(BodyMasks::laserEndpoint.contactTest, 89U);
}

TEST(Terrain, WallsAndTheEdgeStopTheTankButDecalsDoNot)
{
    const auto scene = WorldScene::make({"S,.#.", "....E"});
    scene->drive({72, 0}, 1);
    EXPECT_NEAR(scene->tank->position().x, scene->at({2, 0}).x + 1, 0.2);
    scene->drive({-72, 0}, 1);
    EXPECT_NEAR(scene->tank->position().x, scene->at({0, 0}).x - 1, 0.2);

    EXPECT_NE(scene->terrainSprite({1, 0}), nullptr);
    EXPECT_TRUE(scene->isNavigable({1, 0}));
    EXPECT_FALSE(scene->isNavigable({3, 0}));
    EXPECT_EQ(scene->environmentChanges, 0);
}

TEST(Terrain, IsDrawnInItsOwnSceneWithoutBodies)
{
    MapLevel level = drawnLevel({"S.#.", "...E"});
    level.floorImagePath = WADImagePath::fromLeafName("floor.png");
    const auto scene = std::make_shared<WorldScene>(prepared(playableCampaign({level})));
    const Node& root = *scene->layers.terrainProjectionWorldRoot;
    const Rect map{-32, -16, 64, 32};

    const double rim = scene->campaign->gameplayAssets.outOfBoundsTexture->size().width / 3;
    EXPECT_EQ(root.childNamed("out-of-bounds")->frame(), map.inset(-rim, -rim));
    const NodePtr* floor = findFirst(root.children(), [](auto& node) { return node->kind() == Node::Kind::floor; });
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ((*floor)->frame(), map);
    EXPECT_TRUE(scene->layers.terrainProjectionScene->physicsWorld().bodies().empty());
}

TEST(Terrain, ExtremeRadiiAndSpeedsStayWithinThePhysics)
{
    const auto scene = WorldScene::make({"S....", ".....", "..#.E"});
    const NodePtr fastest = scene->shoot({1, 0}, {1.7e308, 0});
    scene->play(WorldScene::frameInterval);
    EXPECT_EQ(fastest->parent(), nullptr) << "it must still fly, and meet the edge";

    for (const double radius : {1e-300, 1e30, 1.7e308}) {
        scene->tank->setPhysicsBody(makeDynamicCircle(radius, BodyMasks::tank));
        scene->drive({1e300, -1e300}, 0.1);
        EXPECT_TRUE(scene->tank->position().isFinite()) << radius;
        scene->world.lineOfSightSnapshot().validate();
    }
}

}  // namespace
}  // namespace vxm::test
