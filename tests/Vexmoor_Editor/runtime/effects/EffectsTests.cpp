#include "Platform/scene/EmitterNode.h"
#include "Platform/scene/Scene.h"
#include "Vexmoor_Editor/runtime/effects/EnemyBeamPresentation.h"
#include "Vexmoor_Editor/runtime/effects/EnemyShatter.h"
#include "Vexmoor_Editor/runtime/effects/HintRingNode.h"
#include "Vexmoor_Editor/runtime/effects/HitFeedback.h"
#include "Vexmoor_Editor/runtime/effects/ProjectileTrail.h"
#include "Vexmoor_Editor/runtime/effects/ShieldPresentation.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using testing::ElementsAre;

constexpr double tolerance = 1e-8;
constexpr std::array palette{Color::hex(0xFF0000), Color::hex(0x00FF00), Color::hex(0x0000FF)};

class Effects : public testing::Test {
protected:
    Effects() { scene->advance(0); }

    void run(double seconds) { scene->advance(scene->elapsedTime() + seconds); }

    const PreparedCampaignPtr campaign = test::prepared();
    const PreparedGameplayAssets& assets = campaign->gameplayAssets;
    const std::shared_ptr<Scene> scene = std::make_shared<Scene>();
    const std::shared_ptr<SpriteNode> tank = scene->add<SpriteNode>(assets.tankTexture);
};

TEST(HitFeedbackTiming, FollowsTheTimeSinceTheHit)
{
    using namespace HitFeedback;
    EXPECT_EQ(glitchFrame(-0.01), std::nullopt);
    EXPECT_EQ(glitchFrame(0), 0);
    EXPECT_EQ(glitchFrame(std::nextafter(0.2, 0.0)), 5);
    EXPECT_EQ(glitchFrame(0.2), std::nullopt);
    EXPECT_DOUBLE_EQ(playerPostProcessReaction(0.15), 0.25);
    EXPECT_EQ(playerPostProcessReaction(-0.1), 0);
    EXPECT_LT((playerHitReaction(1, {3, 4}).displacement - Vector{8.64, 11.52}).length(), tolerance);
    EXPECT_EQ(playerHitReaction(1, {}).displacement, Vector{});
}

TEST_F(Effects, ASecondHitStartsTheGlitchOver)
{
    tank->setTexture(Texture::make(Image(32, 32))->subTexture({0, 0, 0.5, 0.5}));
    HitFeedback::runHitGlitch(*tank, campaign->shaders.hitGlitch);
    EXPECT_THAT(tank->attribute("a_texture_rect"), ElementsAre(0.015625, 0.015625, 0.46875, 0.46875));
    run(0.15);
    EXPECT_EQ(tank->attribute("a_glitch_frame")[0], 4);

    HitFeedback::runHitGlitch(*tank, campaign->shaders.hitGlitch);
    run(0.11);
    EXPECT_EQ(tank->attribute("a_glitch_frame")[0], 3);
    EXPECT_TRUE(tank->shader());
    run(0.1);
    EXPECT_FALSE(tank->shader());
}

TEST(TrailSamples, CoverOneLifetimeOfTheFlight)
{
    const ProjectileFlight flight({0, 0}, {100, 0}, 1, 2);
    EXPECT_EQ(flight.position(2), (ProjectileFlightPose{{100, 0}, -pi / 2, false}));
    EXPECT_TRUE(ProjectileTrail::samples(flight, 7, 0.999).empty());
    EXPECT_EQ(ProjectileTrail::samples(flight, 7, 1.5).size(), 56U);
    EXPECT_EQ(ProjectileTrail::samples(flight, 7, 2.081).size(), 28U);
    EXPECT_TRUE(ProjectileTrail::samples(flight, 7, 2.16).empty());

    const auto first = ProjectileTrail::samples(flight, 7, 1);
    ASSERT_EQ(first.size(), 1U);
    EXPECT_LT(distance(first[0].position, {-0.427029601, -0.110170252}), tolerance);
    EXPECT_EQ(first[0].alpha, 0.3);
}

TEST_F(Effects, AReleasedTrailOutlivesItsProjectile)
{
    const NodePtr container = scene->add();
    container->setPosition({10, 0});
    ProjectileTrail::makeEmitterNode(*tank, playerProjectileColor, scene);
    tank->setPosition({30, 5});
    run(0.05);
    ProjectileTrail::releaseEmitter(*tank, *container);
    tank->removeFromParent();
    run(0.1);

    const auto emitter = container->descendantNamed<EmitterNode>("projectileTrail");
    ASSERT_TRUE(emitter);
    EXPECT_EQ(emitter->position(), (Point{20, 5}));
    EXPECT_EQ(emitter->birthRate(), 0);
    EXPECT_FALSE(emitter->particles().empty());
    run(0.07);
    EXPECT_TRUE(container->children().empty());
}

TEST(Shatter, ASeedFixesEveryDraw)
{
    RandomGenerator generator(0xC72A2B00);
    const auto plan = EnemyShatter::makePlan({-10.8, 0}, {16, 16}, pi / 2, {-1, 0}, palette, generator);
    ASSERT_EQ(plan.fragments.size(), 36U);

    // The last fragment depends on all draws before it.
    const EnemyShatter::FragmentPlan& last = plan.fragments.back();
    EXPECT_EQ(last.side, 2);
    EXPECT_EQ(last.color, palette[2]);
    EXPECT_EQ(last.startPosition, (Point{-15, 1}));
    EXPECT_LT((last.travel - Vector{-29.159215244, 5.641715021}).length(), tolerance);
    EXPECT_NEAR(last.lifetime, 0.258903836, tolerance);
}

TEST_F(Effects, AShatterEasesOutAndRemovesItself)
{
    const EnemyShatter::Plan plan{{{palette[0], 2, {10, 10}, {20, -30}, 0.5}},
                                  {{}, {16, 16}, 0, Color::white(), 0.12, 1.6}};
    EXPECT_DOUBLE_EQ(plan.evaluate(0.06).flash.scale, 1.3);
    EXPECT_EQ(plan.evaluate(1), (EnemyShatter::State{{{{30, -20}, false}}, {0, 1.6, false}, true}));

    const NodePtr debris = scene->add();
    EnemyShatter::makeNodes(plan, assets.tankTexture, *debris);
    run(0.25);
    ASSERT_EQ(debris->children().size(), 1U);
    EXPECT_EQ(debris->children()[0]->position(), (Point{25, -13}));
    run(0.25);
    EXPECT_TRUE(debris->children().empty());
}

TEST_F(Effects, ABeamReachesTheTopOfTheViewAndEndsAsAPlainSprite)
{
    const auto seed = EnemyBeamPresentation::seed(*Uuid::parse("01234567-89ab-cdef-0123-456789abcdef"), 1);
    EXPECT_EQ(seed, 3626329468U);
    const auto makeBeam = [&](MapFacing facing) {
        return EnemyBeamPresentation(assets.tankTexture, facing, seed, campaign->shaders.enemyBeam, {100, 100},
                                     {0, 0, 320, 240});
    };
    EXPECT_EQ(makeBeam(MapFacing::up).node()->frame(), (Rect{92, 92, 16, 148}));
    EXPECT_THAT(makeBeam(MapFacing::up).node()->attribute("a_beam_source"), ElementsAre(239.5, 8, 0, 0));

    EnemyBeamPresentation beam = makeBeam(MapFacing::downLeft);
    scene->addChild(beam.node());
    EXPECT_NEAR(beam.node()->size().width, 16 * std::sqrt(2), tolerance);
    beam.advance(0.94);
    EXPECT_TRUE(beam.node()->shader());
    beam.advance(0.95);
    EXPECT_FALSE(beam.node()->shader());
    EXPECT_EQ(beam.node()->position(), (Point{100, 100}));
    EXPECT_DOUBLE_EQ(beam.node()->zRotation(), -5 * pi / 4);
    beam.remove();
    EXPECT_FALSE(beam.node()->parent());
}

TEST(ShieldLossPlan, FlashesThenSplitsThenScatters)
{
    const ShieldLoss::Plan plan = ShieldLoss::makePlan({64, 64}, 18, {3, 0});
    EXPECT_EQ(plan.hotspot.position, (Point{18, 0}));

    struct Moment {
        double elapsed;
        bool showsFlash;
        std::optional<Point> bottomSlice;
        std::optional<Point> firstShard;
        double shardAlpha;
    };
    for (const Moment& moment :
         {Moment{0, true, {}, {}, 1}, Moment{1.0 / 30, false, Point{-6, -28}, Point{17, 0}, 1},
          Moment{0.1, false, Point{-12, -28}, Point{20, 0}, 1}, Moment{0.15, false, {}, Point{21, -1}, 1},
          Moment{0.2, false, {}, Point{24, -1}, 0.25}, Moment{7.0 / 30, false, {}, {}, 0.25}}) {
        SCOPED_TRACE(moment.elapsed);
        const auto shownAt = [](const auto& sprite) {
            return sprite.isVisible ? std::optional(sprite.position) : std::nullopt;
        };
        const ShieldLoss::State state = ShieldLoss::evaluate(plan, moment.elapsed);
        EXPECT_EQ(state.flash.isVisible, moment.showsFlash);
        EXPECT_EQ(shownAt(state.slices[0]), moment.bottomSlice);
        EXPECT_EQ(shownAt(state.fragments[0]), moment.firstShard);
        EXPECT_EQ(state.fragments[0].alpha, moment.shardAlpha);
        EXPECT_EQ(state.isComplete, moment.elapsed > 0.2);
    }
}

TEST(ShieldLossPlan, EvaluationRefusesAnAlteredPlan)
{
    const ShieldLoss::Plan plan = ShieldLoss::makePlan({64, 64}, 18, {0, -2});
    EXPECT_EQ(plan.effectDirection, (Vector{0, -1}));
    EXPECT_DEATH(ShieldLoss::makePlan({64, 64}, 18, {}), "finite, nonzero magnitude");
    EXPECT_EQ(ShieldLoss::makePlan({64, 64}, 32, {1, 0}).hotspot.position, (Point{32, 0}));
    EXPECT_DEATH(ShieldLoss::makePlan({64, 64}, 33, {1, 0}), "must fit inside the shield");

    struct Alteration {
        void (*alter)(ShieldLoss::Plan&);
        const char* message;
    };
    for (const Alteration& alteration : {
             Alteration{[](ShieldLoss::Plan& p) {
                            p.effectDirection = {2, 0};
                        },
                        "normalized, finite effect direction"},
             Alteration{[](ShieldLoss::Plan& p) { p.hotspot.colorBlendFactor = 1.5; }, "invalid geometry"},
             Alteration{[](ShieldLoss::Plan& p) { p.fragments[3].visual.size = {}; }, "invalid geometry"},
             Alteration{[](ShieldLoss::Plan& p) { p.slices[7].visual.normalizedRect.y = 0.9; }, "texture rect"},
             Alteration{[](ShieldLoss::Plan& p) { p.slices[2].horizontalDisplacement = NAN; }, "slice displacement"},
             Alteration{[](ShieldLoss::Plan& p) { p.fragments[0].travel.dx = INFINITY; }, "fragment travel"},
         }) {
        ShieldLoss::Plan altered = plan;
        alteration.alter(altered);
        EXPECT_DEATH(ShieldLoss::evaluate(altered, 0.1), alteration.message);
    }
}

TEST_F(Effects, AShieldFadesInBreaksAndReturns)
{
    ShieldPresentation shield(assets.shieldTexture, *tank);
    const Node& effects = *shield.effectContainer();
    EXPECT_EQ(shield.collisionRadius(), 18);
    shield.beginEntryFade();
    shield.advance(0.075);
    EXPECT_DOUBLE_EQ(shield.sprite()->alpha(), 0.25);
    shield.advance(1);
    EXPECT_EQ(shield.sprite()->alpha(), 0.5);

    tank->setZRotation(1);
    shield.beginLoss({-5, 0});
    EXPECT_EQ(shield.sprite()->alpha(), 0);
    EXPECT_LT(distance(effects.descendantNamed("shieldLossHotspot")->convertTo({}, *scene), {-18, 0}), tolerance);
    shield.advance(0.24);
    EXPECT_TRUE(effects.children().empty());

    shield.beginLoss({});
    shield.beginReturn();
    ASSERT_EQ(effects.children().size(), 1U);
    const auto& strips = effects.children()[0]->children();
    EXPECT_TRUE(strips[0]->isHidden() && strips[5]->isHidden());
    shield.showReturn(0.07);
    EXPECT_TRUE(strips[3]->isHidden() && !strips[0]->isHidden());
    EXPECT_EQ(strips[0]->position(), (Point{-2, -28}));

    shield.beginLockFlash();
    shield.advance(0.02);
    EXPECT_TRUE(effects.children().empty());
    EXPECT_EQ(shield.sprite()->blendMode(), BlendMode::add);
    shield.advance(0.02);
    EXPECT_EQ(shield.sprite()->blendMode(), BlendMode::alpha);
    EXPECT_EQ(shield.sprite()->alpha(), 0.5);
}

TEST_F(Effects, TheRadarSkipsATargetAtItsCentre)
{
    const std::array targets{Point{5, 5}, Point{5, 9}, Point{5, 90}, Point{9, 5}};
    EXPECT_EQ(HintRingNode::hintSectors(targets, {5, 5}), HintRingNode::Sectors(0b1'0001));
}

TEST_F(Effects, TheRadarFadesItsPipsAndHidesAtOnce)
{
    const auto ring = scene->add<HintRingNode>(assets);
    const auto alphas = [&] {
        return std::array{ring->childNamed("hint-ring-background")->alpha(),
                          ring->childNamed("hint-ring-pip-0")->alpha(),
                          ring->childNamed("hint-ring-enemy-pip-1")->alpha()};
    };
    const auto near = [](double alpha) { return testing::DoubleNear(alpha, tolerance); };
    ring->updateHintPips({}, {});
    EXPECT_TRUE(ring->children().empty());

    for (int frame = 0; frame < 2; ++frame) {
        ring->updateHintPips(0b01, 0b10);
        run(0.075);
    }
    EXPECT_THAT(alphas(), ElementsAre(near(0.1), near(0.8), near(0.8)));
    ring->updateHintPips(0b01, {});
    run(0.075);
    EXPECT_THAT(alphas(), ElementsAre(near(0.1), near(0.8), near(0.4)));
    ring->hideHintRing();
    run(0.01);
    EXPECT_THAT(alphas(), ElementsAre(0, 0, 0));
    ring->updateHintPips(0b01, {});
    run(1);
    EXPECT_THAT(alphas(), ElementsAre(near(0.1), near(0.8), 0));
}

}  // namespace
}  // namespace vxm
