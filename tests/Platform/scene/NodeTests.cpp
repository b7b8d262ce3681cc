#include "Platform/media/Image.h"
#include "Platform/scene/CropNode.h"
#include "Platform/scene/Path.h"
#include "Platform/scene/Scene.h"
#include "Platform/scene/SpriteNode.h"
#include "Platform/scene/TileLayer.h"

#include <gmock/gmock.h>

#include <numbers>

namespace vxm {
namespace {

using testing::Contains;
using testing::Not;

TEST(Node, ConvertsPointsThroughRotatedAndScaledBranches)
{
    Scene scene;
    const auto arm = scene.add();
    arm->setPosition({10, 20});
    arm->setZRotation(std::numbers::pi / 2);
    const auto hand = arm->add();
    hand->setPosition({5, 0});
    const auto lens = scene.add();
    lens->setScale(2, 4);

    const Point seen = hand->convertTo({1, 0}, *lens);
    EXPECT_LT(distance(seen, {5, 6.5}), 1e-12);
    EXPECT_LT(distance(hand->convertFrom(seen, *lens), {1, 0}), 1e-12);
}

TEST(Node, ConversionBelowACameraIsExact)
{
    Scene scene;
    const auto world = scene.add();
    world->setPosition({-1e9 / 3, 0.1});
    const auto tank = world->add()->add();
    tank->setPosition({0.1, 0.7});
    EXPECT_EQ(tank->convertTo({}, *world->add()), tank->position());
}

TEST(Node, BoundsFollowRotationAndCropsAndSkipHiddenNodes)
{
    SpriteNode turned(Color::white(), {4, 2});
    turned.setZRotation(std::numbers::pi / 4);
    EXPECT_NEAR(turned.frame().width, 6 / std::numbers::sqrt2, 1e-12);

    Node root;
    root.add<CropNode>(Rect{0, 0, 10, 10})->add<SpriteNode>(Color::white(), Size{100, 8});
    root.add<SpriteNode>(Color::white(), Size{500, 500})->setHidden(true);
    EXPECT_EQ(root.subtreeBounds(), (Rect{0, 0, 10, 4}));
}

TEST(Node, CopyHasTheLookButNeitherBodiesNorActions)
{
    Node map;
    const auto wall = map.add()->add<SpriteNode>(Color::hex(0x102030), Size{16, 16});
    wall->setName("wall");
    wall->setPhysicsBody(PhysicsBody::rectangle({16, 16}));
    wall->run(Action::wait(1));

    const auto twin = map.copy()->descendantNamed<SpriteNode>("wall");
    ASSERT_TRUE(twin && twin != wall);
    EXPECT_EQ(twin->color(), wall->color());
    EXPECT_FALSE(twin->physicsBody() || twin->hasActions());
}

TEST(Node, OutlivesItsSceneAndIsOutlivedByItsBody)
{
    auto scene = std::make_shared<Scene>();
    auto node = scene->add();
    const auto body = PhysicsBody::circle(1);
    node->setPhysicsBody(body);
    scene->advance(0);

    scene.reset();
    EXPECT_FALSE(node->scene() || node->parent());
    node->setPosition({1, 1});
    node.reset();
    EXPECT_EQ(body->node(), nullptr);
}

TEST(TileLayer, FindsOnlyNearbyChildrenAndNoticesChanges)
{
    TileLayer layer;
    const Rect view{0, 0, 100, 100};
    const auto tile = layer.add<SpriteNode>(Color::white(), Size{16, 16});
    tile->setPosition({1000, 0});
    const auto group = layer.add();
    EXPECT_THAT(layer.childrenNear(view), testing::IsEmpty());

    group->add<SpriteNode>(Color::white(), Size{1, 1});
    EXPECT_THAT(layer.childrenNear(view), Contains(group.get()));
    tile->setSize({2000, 16});
    EXPECT_THAT(layer.childrenNear(view), Contains(tile.get()));
    tile->setPosition({5000, 0});
    EXPECT_THAT(layer.childrenNear(view), Not(Contains(tile.get())));
}

TEST(Texture, SubTexturesNestAndHaveWholeSizes)
{
    const auto third = Texture::make(Image(48, 16))->subTexture({1.0 / 3, 0, 1.0 / 3, 1});
    const auto strip = third->subTexture({0.5, 0.125, 0.5, 0.125});
    EXPECT_EQ(strip->size(), (Size{8, 2}));
    EXPECT_DOUBLE_EQ(strip->textureRect().x, 0.5);
}

TEST(Path, ContainsPointsOfAConcavePolygon)
{
    const Path notched = Path::polygon({{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}});
    EXPECT_TRUE(notched.contains({1, 2}));
    EXPECT_FALSE(notched.contains({5, 5}));
    EXPECT_FALSE(notched.contains({-1, 2}));
}

}  // namespace
}  // namespace vxm
