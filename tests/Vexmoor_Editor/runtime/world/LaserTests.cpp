#include "tests/Vexmoor_Editor/runtime/world/WorldScene.h"

#include <gmock/gmock.h>

namespace vxm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector up{0, 1};
constexpr Vector down{0, -1};
constexpr Vector right{1, 0};

/// One beam along row 1, and one down from its right end.
const std::vector<std::string_view> cornerRows{"......", "L....L", "......", "..S...", "E....L"};

/// Returns at the end of the frame in which the bullet has hit the endpoint at (0, 1).
void shootLeftEndpoint(WorldScene& scene)
{
    const NodePtr bullet = scene.shoot({0, 2}, up * 288);
    for (int frame = 0; frame < 10 && bullet->parent(); ++frame)
        scene.play(WorldScene::frameInterval);
    ASSERT_EQ(bullet->parent(), nullptr);
}

TEST(LaserField, ABeamStopsAndHitsTheTankButLetsBulletsThrough)
{
    const auto scene = WorldScene::make(cornerRows);
    const NodePtr bullet = scene->shoot({3, 2}, up * 64);
    scene->drive(up * 72, 0.5);

    EXPECT_GT(bullet->position().y, scene->at({3, 1}).y + 8);
    EXPECT_NEAR(scene->tank->position().y, scene->at({2, 1}).y - 8, 0.2);
    EXPECT_THAT(scene->tankHits, ElementsAre(down));
    EXPECT_FALSE(scene->isNavigable({2, 1}));
    EXPECT_FALSE(scene->world.enemyWorld().enemyMovementClearance(scene->at({3, 2}), scene->at({3, 0}), 4));
}

TEST(LaserField, AShotEndpointPutsOutItsOwnBeamsForFiveSeconds)
{
    const auto scene = WorldScene::make(cornerRows);
    const auto& laser = scene->assets<PreparedLaserAssets>("laser");
    const auto& segment = static_cast<SpriteNode&>(*scene->layers.mapGameplayEffectContainer->children().at(1));
    const auto look = [&] { return segment.attribute("a_laser_presentation"); };
    EXPECT_THAT(segment.attribute("a_laser_segment"), ElementsAre(1, 4, 0, testing::Lt(8)));

    shootLeftEndpoint(*scene);
    EXPECT_EQ(look(), (ShaderValue{1, 0}));
    EXPECT_EQ(scene->terrainSprite({0, 1})->texture(), laser.dimBlock);
    EXPECT_EQ(scene->terrainSprite({5, 1})->texture(), laser.block) << "its other beam still burns";
    EXPECT_TRUE(scene->isNavigable({2, 1}));
    EXPECT_FALSE(scene->isNavigable({5, 2}));
    EXPECT_FALSE(scene->isNavigable({0, 1}));

    scene->drive(up * 72, 1);
    EXPECT_GT(scene->tank->position().y, scene->at({2, 0}).y);
    EXPECT_EQ(segment.alpha(), 0);

    scene->play(3.75);
    EXPECT_EQ(look(), (ShaderValue{3, 3}));
    EXPECT_EQ(segment.alpha(), 1);
    scene->play(0.25 - WorldScene::frameInterval);
    EXPECT_EQ(scene->environmentChanges, 1);

    scene->play(WorldScene::frameInterval);
    EXPECT_EQ(look()[0], 0);
    EXPECT_EQ(segment.attribute("a_laser_time")[0], scene->elapsedTime());
    EXPECT_EQ(scene->terrainSprite({0, 1})->texture(), laser.block);
    EXPECT_FALSE(scene->isNavigable({2, 1}));
    EXPECT_EQ(scene->environmentChanges, 2);
    EXPECT_THAT(scene->tankHits, IsEmpty());
}

TEST(LaserHits, ARestoringBeamHitsWhatStandsInItOnce)
{
    const auto scene = WorldScene::make(cornerRows);
    shootLeftEndpoint(*scene);
    scene->tank->setPosition(scene->at({2, 1}) + down * 3);
    scene->addEnemy(scene->at({4, 1}));
    scene->play(6);
    EXPECT_THAT(scene->tankHits, ElementsAre(down));
    EXPECT_THAT(scene->enemyHits, ElementsAre(up));

    scene->drive(down * 72, 0.1);
    scene->drive(up * 72, 0.3);
    EXPECT_EQ(scene->tankHits.size(), 2U) << "a new touch counts again";
}

TEST(LaserHits, AnOpenedWallLetsABeamFormAndHitOnceWithoutDisturbingTheOthers)
{
    const auto scene = WorldScene::make({".E.#....", "L..B...L", ".S.#....", "L.L#....", "...#...."});
    EXPECT_TRUE(scene->isNavigable({5, 1}));
    scene->addEnemy(scene->at({5, 1}) + up);
    scene->drive(down * 72, 0.3);
    ASSERT_THAT(scene->tankHits, ElementsAre(up));

    scene->shoot({2, 1}, right * 288);
    scene->play(0.5);
    EXPECT_THAT(scene->enemyHits, ElementsAre(up));
    EXPECT_EQ(scene->tankHits.size(), 1U) << "it has leant on its own beam all the while";
    EXPECT_FALSE(scene->isNavigable({3, 1}));
    EXPECT_EQ(scene->environmentChanges, 1);
}

TEST(LaserHits, TouchingAnEndpointDisruptsItUnlessTheTankIsBeingKnockedBack)
{
    const auto scene = WorldScene::make({"......", "SL..L.", ".....E"});
    scene->isKnockedBack = true;
    scene->drive(right * 72, 0.1);
    EXPECT_THAT(scene->tankHits, IsEmpty());
    EXPECT_FALSE(scene->isNavigable({2, 1}));

    scene->isKnockedBack = false;
    scene->drive(-right * 72, 0.1);
    scene->drive(right * 72, 0.1);
    EXPECT_THAT(scene->tankHits, ElementsAre(-right));
    EXPECT_TRUE(scene->isNavigable({2, 1}));
}

TEST(LaserHits, AnActorThatTouchesSeveralLasersInAStepIsHitOnceAndByTheEndpointFirst)
{
    const auto scene = WorldScene::make(cornerRows);
    scene->addEnemy(scene->at({5, 1}) + Vector{-6, -6});
    scene->play(WorldScene::frameInterval);
    ASSERT_EQ(scene->enemyHits.size(), 1U);
    EXPECT_NE(scene->enemyHits[0].dx * scene->enemyHits[0].dy, 0) << "beams push along one axis only";
}

TEST(LaserPresentation, FollowsTheRemainingTime)
{
    using enum LaserSegmentPhase;
    const std::pair<double, LaserSegmentPresentation> cases[]{
        {5, {collapsing, 0}},  {4.9, {collapsing, 1}}, {4.8, {absent}},         {0.51, {absent}},
        {0.5, {restoring, 0}}, {0.25, {restoring, 3}}, {1e-12, {restoring, 5}}, {0, {active, 0, 2}}};
    for (const auto& [remaining, presentation] : cases)
        EXPECT_EQ(laserSegmentPresentation(remaining, 2), presentation) << remaining;
}

TEST(LaserPresentation, ZapsOnAFixedSchedule)
{
    const std::uint64_t hash = laserVariationHash({{"laser", {3, 9}}, {"laser", {3, 1}}});
    EXPECT_EQ(hash, 0x4D44BE7770FB9A26U);

    std::vector<int> pulseStarts;
    for (int frame = 0; frame < 400; ++frame) {
        if (laserZapFrame(hash, frame / 12.0) != 0)
            continue;
        pulseStarts.push_back(frame);
        EXPECT_EQ(laserZapFrame(hash, (frame + 2) / 12.0), 2);
        EXPECT_EQ(laserZapFrame(hash, (frame + 3) / 12.0), std::nullopt);
    }
    EXPECT_THAT(pulseStarts, ElementsAre(59, 189, 353));
}

}  // namespace
}  // namespace vxm::test
