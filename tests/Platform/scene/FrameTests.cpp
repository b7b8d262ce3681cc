#include "Platform/scene/EmitterNode.h"
#include "Platform/scene/Scene.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using testing::ElementsAre;

/// A scene that writes down the steps of its frames.
struct RecordingScene : Scene {
    std::vector<std::string> steps;
    std::function<void()> onUpdate = [] {};

    void update(double) override
    {
        steps.push_back("update");
        onUpdate();
    }
    void didSimulatePhysics() override { steps.push_back("simulated"); }
    void didFinishUpdate() override { steps.push_back("finished"); }
};

TEST(SceneFrame, RunsItsStepsInOrder)
{
    RecordingScene scene;
    for (int index = 0; index < 2; ++index) {
        const auto body = PhysicsBody::circle(4);
        body->setMasks(1, 0, 1);
        scene.add()->setPhysicsBody(body);
    }
    scene.physicsWorld().setContactHandler([&](const PhysicsContact&) { scene.steps.push_back("contact"); });
    scene.advance(5);
    scene.steps.clear();

    scene.run(Action::call([&](Node&) { scene.steps.push_back("action"); }));
    scene.advance(5.1);
    EXPECT_THAT(scene.steps, ElementsAre("update", "action", "contact", "simulated", "finished"));
}

TEST(SceneFrame, SurvivesBeingReleasedByItsOwnCallback)
{
    auto scene = std::make_shared<RecordingScene>();
    const std::weak_ptr watcher = scene;
    scene->onUpdate = [&] {
        scene.reset();
        EXPECT_FALSE(watcher.expired());
    };
    scene->advance(0);
    EXPECT_TRUE(watcher.expired());
}

TEST(Action, SequenceCarriesLeftoverTimeAndEndsOnItsDuration)
{
    Scene scene;
    scene.advance(0);
    std::vector<double> seen;
    const std::weak_ptr node = scene.add();
    const Action record = Action::custom(1, [&](Node&, double elapsed) { seen.push_back(elapsed); });
    node.lock()->run(Action::sequence({Action::wait(0.5), record, Action::removeFromParent()}));

    for (const double time : {0.25, 0.75, 9.0})
        scene.advance(time);
    EXPECT_THAT(seen, ElementsAre(0.25, 1));
    EXPECT_TRUE(node.expired());
}

TEST(Action, KeyReplacesAndTimeCountsFromTheFrameThatStartedIt)
{
    RecordingScene scene;
    const auto node = scene.add();
    node->run(Action::fadeAlpha(0, 1), "fade");
    scene.advance(0);
    scene.advance(0.5);

    scene.onUpdate = [&] { node->run(Action::fadeAlpha(1, 1), "fade"); };
    scene.advance(0.75);
    EXPECT_EQ(node->alpha(), 0.5);
    scene.onUpdate = [] {};
    scene.advance(1.25);
    EXPECT_EQ(node->alpha(), 0.75);
    scene.advance(1.75);
    EXPECT_FALSE(node->hasAction("fade"));
}

TEST(Action, WaitsWhileAnAncestorIsStoppedOrTheNodeIsDetached)
{
    Scene scene;
    const auto world = scene.add();
    const auto node = world->add();
    node->run(Action::fadeAlpha(0, 1));
    world->setSpeed(0);
    scene.advance(0);
    scene.advance(1);
    world->setSpeed(0.5);
    world->removeFromParent();
    scene.advance(2);
    scene.addChild(world);
    scene.advance(3);
    EXPECT_EQ(node->alpha(), 0.5);
}

TEST(Action, MayRemoveItselfAndOtherNodes)
{
    Scene scene;
    const auto destroyEverything = [&](Node& node) {
        node.removeAllActions();
        scene.removeAllChildren();
    };
    const Action fail = Action::call([](Node&) { ADD_FAILURE() << "a removed action ran"; });
    scene.add()->run(Action::sequence({Action::call(destroyEverything), fail}));
    scene.add()->run(fail);
    scene.advance(0);
    EXPECT_TRUE(scene.children().empty());
}

TEST(EmitterNode, LeavesAnEvenTrailThatOutlastsItsCarrier)
{
    Scene scene;
    const auto world = scene.add();
    const auto bullet = world->add();
    ParticleStyle style;
    style.lifetime = 2;
    const auto emitter = bullet->add<EmitterNode>(style, 4, world);
    scene.advance(0);
    bullet->setPosition({8, 0});
    world->setPosition({-8, 0});
    scene.advance(1);

    emitter->removeFromParent();
    emitter->setBirthRate(0);
    world->addChild(emitter);
    bullet->removeFromParent();
    scene.advance(2.1);
    std::vector<double> places;
    for (const EmitterNode::Particle& particle : emitter->particles())
        places.push_back(particle.position.x);
    EXPECT_THAT(places, ElementsAre(2, 4, 6));
}

}  // namespace
}  // namespace vxm
