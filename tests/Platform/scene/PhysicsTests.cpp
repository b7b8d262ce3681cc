#include "Platform/base/Random.h"
#include "Platform/scene/Scene.h"

#include <gmock/gmock.h>

#include <numbers>

namespace vxm {
namespace {

using Phase = PhysicsContact::Phase;
using testing::ElementsAre;

constexpr std::uint32_t tankBit = 1;
constexpr std::uint32_t wallBit = 2;
constexpr std::uint32_t bulletBit = 4;
constexpr std::uint32_t shieldBit = 8;
constexpr std::uint32_t enemyBit = 16;
constexpr double frameTime = 1.0 / 60;

class Physics : public testing::Test {
protected:
    Physics()
    {
        scene.physicsWorld().setSpace(world);
        scene.physicsWorld().setContactHandler(
            [this](const PhysicsContact& contact) { phases.push_back(contact.phase); });
        scene.advance(time);
    }

    NodePtr place(const PhysicsBodyPtr& body, Point position)
    {
        auto node = world->add();
        node->setPosition(position);
        node->setPhysicsBody(body);
        return node;
    }

    NodePtr addCircle(Point position, double radius, std::uint32_t category, std::uint32_t pushedBy,
                      std::uint32_t reports)
    {
        const auto body = PhysicsBody::circle(radius);
        body->setMasks(category, pushedBy, reports);
        return place(body, position);
    }

    NodePtr addWall(Point position)
    {
        const auto body = PhysicsBody::rectangle({16, 16});
        body->setCategoryBitMask(wallBit);
        return place(body, position);
    }

    void step(double seconds = frameTime) { scene.advance(time += seconds); }

    /// Sets the velocity before every frame and keeps the camera on the node, as the game does.
    void drive(Node& node, Vector velocity, int frames, double seconds = frameTime)
    {
        for (int frame = 0; frame < frames; ++frame) {
            node.physicsBody()->setVelocity(velocity);
            step(seconds);
            world->setPosition({-node.position().x, -node.position().y});
        }
    }

    Scene scene;
    NodePtr world = scene.add();
    double time = 0;
    std::vector<Phase> phases;
};

TEST_F(Physics, CircleSlidesAlongATiledWallWithoutSnagging)
{
    for (int column = 0; column < 40; ++column)
        addWall({400.0 + column * 16, 900});
    for (const double seconds : {frameTime, 1.0 / 15}) {
        for (const double along : {4.0, 70.0}) {
            const auto tank = addCircle({420, 915.5}, 7, tankBit, wallBit, 0);
            const int frames = static_cast<int>(std::round(8 / seconds));
            drive(*tank, {along, -90}, frames, seconds);
            EXPECT_NEAR(tank->position().x, 420 + along * 8, 0.5) << along << " at " << seconds;
            EXPECT_NEAR(tank->position().y, 915, 0.3);
        }
    }
}

TEST_F(Physics, CircleEntersAndPassesAOneCellCorridor)
{
    for (int column = 0; column < 10; ++column) {
        addWall({column * 16.0, 16});
        addWall({column * 16.0, -16});
    }
    for (const double radius : {7.0, 8.0}) {
        const auto tank = addCircle({-30, 3}, radius, tankBit, wallBit, 0);
        drive(*tank, {80, 0}, 180);
        EXPECT_GT(tank->position().x, 190) << radius;
    }
}

TEST_F(Physics, NoBulletPassesAWallAHitBoxOrTheEdgeUnreported)
{
    const auto edge = PhysicsBody::boundary({-600, -600, 1200, 1200});
    edge->setCategoryBitMask(wallBit);
    const auto hitBox = addCircle({-300, 0}, 2, wallBit, 0, 0);
    hitBox->physicsBody()->setDynamic(false);
    const NodePtr targets[] = {addWall({300, 0}), hitBox, addCircle({0, 300}, 3, wallBit, 0, 0), place(edge, {})};

    std::map<const Node*, const Node*> aimedAt;
    RandomGenerator random(7);
    for (int index = 0; index < 1000; ++index) {
        const Node& target = *targets[index % 4];
        const bool isForEdge = target.physicsBody() == edge;
        const Vector direction = Vector::fromAngle(isForEdge ? random.uniform(-2.5, -0.6) : random.uniform(0, 7));
        const Point aim = isForEdge ? Point{0, -601} : target.position();
        const auto bullet = addCircle(aim - direction * random.uniform(0, 100), 1, bulletBit, 0, wallBit);
        bullet->physicsBody()->setUsesPreciseCollisionDetection(true);
        bullet->physicsBody()->setVelocity(direction * 288);
        aimedAt[bullet.get()] = &target;
    }
    scene.physicsWorld().setContactHandler([&](const PhysicsContact& contact) {
        Node* bullet = contact.bodyB->node();
        if (!bullet)
            return;
        EXPECT_EQ(aimedAt[bullet], contact.bodyA->node());
        aimedAt.erase(bullet);
        bullet->removeFromParent();
    });
    for (int frame = 0; frame < 6; ++frame)
        step(1.0 / 15);
    EXPECT_EQ(aimedAt.size(), 0U);
    EXPECT_EQ(targets[2]->position(), (Point{0, 300})) << "bullets push nothing";
}

TEST_F(Physics, FastBodyKeepsItsSpeedAndRestingBodyItsExactPosition)
{
    const auto resting = addCircle({1000.1, 0.3}, 7, tankBit, 0, 0);
    const auto fast = addCircle({}, 1, bulletBit, 0, 0);
    fast->physicsBody()->setVelocity({3000.1, 0});
    step(1.0 / 15);
    EXPECT_NEAR(fast->position().x, 3000.1 / 15, 1e-3);
    EXPECT_EQ(fast->physicsBody()->velocity(), (Vector{3000.1, 0}));
    EXPECT_EQ(resting->position(), (Point{1000.1, 0.3}));
}

TEST_F(Physics, RestingContactIsReportedOnceAndEndsOnlyByLeaving)
{
    const auto wall = addWall({20, 0});
    const auto tank = addCircle({}, 7, tankBit, wallBit, wallBit);
    drive(*tank, {60, 0}, 30);
    drive(*tank, {}, 60);
    EXPECT_THAT(phases, ElementsAre(Phase::began));
    drive(*tank, {-60, 0}, 5);
    drive(*tank, {60, 0}, 10);
    wall->removeFromParent();
    drive(*tank, {60, 0}, 5);
    EXPECT_THAT(phases, ElementsAre(Phase::began, Phase::ended, Phase::began));
}

TEST_F(Physics, NothingHappensAtZeroTimeOrSpeed)
{
    addWall({});
    const auto tank = addCircle({5, 0}, 7, tankBit, wallBit, wallBit);
    drive(*tank, {60, 0}, 1, 0);
    scene.physicsWorld().setSpeed(0);
    drive(*tank, {60, 0}, 3);
    EXPECT_EQ(tank->position(), (Point{5, 0}));
    EXPECT_TRUE(phases.empty());

    scene.physicsWorld().setSpeed(1);
    step();
    EXPECT_THAT(phases, ElementsAre(Phase::began));
}

TEST_F(Physics, ChangedMasksAndMovedStaticBodiesTakeEffectInTheNextStep)
{
    addCircle({}, 7, tankBit, 0, wallBit);
    const auto beam = addWall({100, 0});
    step();
    beam->setPosition({});
    step();
    EXPECT_THAT(phases, ElementsAre(Phase::began));
    beam->physicsBody()->setMasks(0, 0, 0);
    step();
    beam->physicsBody()->setMasks(wallBit, 0, 0);
    step();
    beam->setPosition({100, 0});
    step();
    EXPECT_THAT(phases, ElementsAre(Phase::began, Phase::ended, Phase::began, Phase::ended));
}

TEST_F(Physics, PinnedShieldStopsAnEnemyWithoutMovingItsCarrier)
{
    const auto tank = addCircle({}, 7, tankBit, wallBit, 0);
    const auto shield = addCircle({}, 20, shieldBit, 0, enemyBit);
    scene.physicsWorld().pin(*shield->physicsBody(), *tank->physicsBody());
    const auto enemy = addCircle({50, 0}, 7, enemyBit, shieldBit, 0);
    drive(*enemy, {-80, 0}, 60);
    EXPECT_NEAR(enemy->position().x, 27, 0.3);
    EXPECT_EQ(tank->position(), Point{});
    EXPECT_THAT(phases, ElementsAre(Phase::began));

    addWall({-40, 0});
    drive(*tank, {-80, 0}, 60);
    EXPECT_NEAR(tank->position().x, -25, 0.3);
    EXPECT_EQ(shield->position(), tank->position());

    tank->removeFromParent();
    EXPECT_FALSE(scene.physicsWorld().isPinned(*shield->physicsBody()));
    step();
}

}  // namespace
}  // namespace vxm
