#include "Platform/graphics/OffscreenContext.h"
#include "Platform/graphics/RenderTarget.h"
#include "Platform/graphics/ScenePainter.h"
#include "Platform/scene/Scene.h"
#include "VXMMapCore/geometry/AimAssist.h"
#include "Vexmoor_Editor/frontend/previews/DurabilityUpgradePreview.h"
#include "Vexmoor_Editor/frontend/previews/FireRateUpgradePreview.h"
#include "Vexmoor_Editor/frontend/previews/UpgradePreviewPresenter.h"
#include "Vexmoor_Editor/frontend/previews/UpgradePreviewTimeline.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using enum UpgradeTrack;

constexpr double tolerance = 1e-4;

UpgradePreviewDescriptor descriptorOf(UpgradePreviewSelection selection, const KestrixConfiguration& tank = {})
{
    return UpgradePreviewRequest::make(selection, tank.runtimeConfiguration()).descriptor;
}

TEST(UpgradePreviewCaptions, StateWhatATierChanges)
{
    const std::vector<std::pair<UpgradePreviewSelection, std::string>> captions{
        {UpgradeID{durability, 1}, "MAX HEALTH 10 → 11. SURVIVE ONE MORE 1-DAMAGE HIT."},
        {UpgradeID{driveSpeed, 2}, "FORWARD 81 → 90. REVERSE 57 → 66."},
        {UpgradeID{fireRate, 1}, "FIVE SHOTS. NEXT FINISHES 0.20s SOONER."},
        {UpgradeID{damage, 1}, "ONE HIT DEALS 1 → 2 DAMAGE."},
        {UpgradeID{radar, 1}, "RADAR SHOWS ENEMY DIRECTIONS."},
        {UpgradeID{shield, 1}, "YOU GET A SHIELD THAT ABSORBS ONE HIT."},
        {UpgradeID{shield, 2}, "THE SHIELD RECHARGES IN 10s INSTEAD OF 15s."},
        {UpgradeID{autoAim, 1}, "CORRECTS ONCE AT LAUNCH WITHIN ±5°. RANGE 200."},
        {fireRate, "SHOT DELAY 0.20s."},
        {shield, "ABSORBS ONE HIT. RECHARGES IN 10s."},
    };
    for (const auto& [selection, caption] : captions)
        EXPECT_EQ(descriptorOf(selection).proofCopy, caption);
    EXPECT_EQ(descriptorOf(UpgradeID{radar, 1}).evidence.target, RadarPreviewTargetKind::enemy);
    EXPECT_EQ(descriptorOf(radar).evidence.target, RadarPreviewTargetKind::flag);
}

TEST(UpgradePreviewCaptions, ShowAFractionalSpeed)
{
    EXPECT_EQ(descriptorOf(UpgradeID{driveSpeed, 1}, {.forwardSpeed = 4.3, .reverseSpeed = 1.001}).proofCopy,
              "FORWARD 68.8 → 77.8. REVERSE 16.02 → 25.02.");
}

TEST(FireRateVolley, FitsTheLoopWhileTheCaptionKeepsTheTrueInterval)
{
    EXPECT_DOUBLE_EQ(FireRateUpgradePreview::launchTimes(0.5).back(), 2.55);
    EXPECT_DOUBLE_EQ(FireRateUpgradePreview::launchTimes(1e300).back(), 2.79);
    const auto crowded = FireRateUpgradePreview::launchTimes(1e-17);
    EXPECT_LT(crowded[0], crowded[1]);
    EXPECT_EQ(descriptorOf(fireRate, {.fireInterval = 1}).proofCopy, "SHOT DELAY 0.80s.");
}

TEST(DurabilityTimeline, PassesThroughItsPhases)
{
    using enum DurabilityPreviewPhase::Kind;
    const std::vector<std::pair<double, DurabilityPreviewPhase>> phases{
        {0.505, {ready}}, {0.506, {projectile, 1}}, {0.95, {survivingHit, 1}},
        {1.25, {ready}},  {1.456, {projectile, 2}}, {2.2, {survivingHit, 2}},
        {2.405, {ready}}, {2.406, {projectile, 3}}, {2.95, {destroyed}},
        {5.3, {reset}}};
    for (const auto& [time, phase] : phases)
        EXPECT_EQ(DurabilityUpgradePreview::sequence.phase(time), phase) << time;
}

class UpgradePreviews : public testing::Test {
protected:
    UpgradePreviews()
    {
        scene->setAnchorPoint({0.5, 0.5});
        scene->addChild(presenter.node());
    }

    void show(UpgradeTrack track, double time)
    {
        presenter.present(descriptorOf(track, {.fireInterval = 1}).evidence, 0);
        presenter.update(time);
    }

    std::shared_ptr<SpriteNode> sprite(std::string_view name) { return scene->descendantNamed<SpriteNode>(name); }

    /// Around all that the preview shows on its backdrop, uncropped.
    Rect actionBounds()
    {
        Rect bounds;
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            if (node.isHidden() || node.name().ends_with("Backdrop"))
                return;
            bounds = bounds.united(node.frame());
            for (const NodePtr& child : node.children())
                visit(*child);
        };
        visit(*presenter.renderer()->node());
        return bounds;
    }

    const PreparedCampaignPtr campaign = test::prepared();
    const PreparedUpgradePreviewAssets assets{campaign->gameplayAssets, campaign->shaders.hitGlitch,
                                              campaign->shaders.upgradePreviewReset};
    UpgradePreviewPresenter presenter{assets};
    const std::shared_ptr<Scene> scene = std::make_shared<Scene>(upgradePreviewSize);
};

TEST_F(UpgradePreviews, PoseTheirActors)
{
    struct Pose {
        UpgradeTrack track;
        double time;
        std::string_view name;
        std::optional<Point> position;
    };
    for (const Pose& pose : {
             Pose{durability, 1, "durabilityPreviewTank", Point{12, 0}},
             Pose{durability, 2.95, "durabilityPreviewTank", {}},
             Pose{durability, 2.95, "durabilityPreviewFlash", Point{-10.8, 0}},
             Pose{damage, 1.07, "damagePreviewEnemy", Point{-3.6, 0}},
             Pose{damage, 1.3, "damagePreviewProjectile", {}},
             Pose{damage, 2.825, "damagePreviewProjectile", Point{10.8 - 36, 0}},
             Pose{damage, 2.9, "damagePreviewFragment", {}},
             Pose{driveSpeed, 2.2, "driveSpeedPreviewTank", Point{0, 0}},
             Pose{driveSpeed, 5.79, "driveSpeedPreviewTank", Point{149, 0}},
             Pose{energy, 1, "energyPreviewProjectile", Point{1.6, 0}},
             Pose{energy, 1.45, "energyPreviewProjectile", {}},
             Pose{autoAim, 1.128319, "autoAimPreviewProjectile", Point{38.0314, 13.2070}},
             Pose{autoAim, 1.13, "autoAimPreviewEnemy", {}},
             Pose{shield, 0.96, "shieldPreviewShield", {}},
             Pose{shield, 0.96, "shieldPreviewHotspot", Point{18, 0}},
             Pose{shield, 1.01, "shieldPreviewSlice", Point{-6, -28}},
         }) {
        SCOPED_TRACE(fmt::format("{} at {}", pose.name, pose.time));
        show(pose.track, pose.time);
        ASSERT_EQ(sprite(pose.name)->isHidden(), !pose.position);
        const Point position = sprite(pose.name)->position();
        EXPECT_LT(distance(position, pose.position.value_or(position)), 10 * tolerance);
    }
}

TEST_F(UpgradePreviews, OnlyAHitOnThePlayerShakesThePicture)
{
    show(durability, 1);
    EXPECT_EQ(sprite("durabilityPreviewTank")->attribute("a_glitch_frame")[0], 1);
    EXPECT_NEAR(presenter.renderer()->gameplayGlitch().value().intensity, 25.0 / 36, tolerance);
    presenter.update(1.3);
    EXPECT_FALSE(presenter.renderer()->gameplayGlitch());

    show(damage, 1);
    EXPECT_EQ(sprite("damagePreviewEnemy")->shader(), assets.hitGlitchShader);
    EXPECT_FALSE(presenter.renderer()->gameplayGlitch());
    presenter.update(1.15);
    EXPECT_FALSE(sprite("damagePreviewEnemy")->shader());
}

TEST_F(UpgradePreviews, TheRadarAndTheAimPointAtTheirTargets)
{
    show(radar, 0.625);
    EXPECT_EQ(sprite("radarPreviewCue")->texture(), assets.objectiveDirectionTextures[3]);
    EXPECT_NEAR(sprite("radarPreviewCue")->alpha(), 0.4, tolerance);

    show(autoAim, 0);
    const double narrowestCone = *UpgradePreviewDescriptor::stats(autoAim, 1, campaign->kestrix).assistHalfAngle;
    EXPECT_TRUE(AimAssist::isTargetInCone(sprite("autoAimPreviewPlayerTank")->position(),
                                          sprite("autoAimPreviewEnemy")->position(), 0, narrowestCone,
                                          AimAssist::maximumRange));
}

TEST_F(UpgradePreviews, KeepToTheInteriorThroughTheWholeLoop)
{
    for (const UpgradeTrack track : allCases<UpgradeTrack>()) {
        show(track, 0);
        for (int frame = 0; frame < 5.8 * 120; ++frame) {
            presenter.update(frame / 120.0);
            ASSERT_TRUE(upgradePreviewContentRect.inset(-tolerance, -tolerance).contains(actionBounds()))
                << displayName(track) << " at " << frame / 120.0;
        }
    }
}

TEST_F(UpgradePreviews, RepeatExactlyAndRestBeforeTheReset)
{
    const gl::OffscreenContext context;
    ScenePainter painter;
    gl::RenderTarget target;
    const auto picture = [&](double time) {
        presenter.update(time);
        const gl::Surface surface = target.ensure({320, 180});
        surface.clear();
        painter.paint(*scene, surface);
        return surface.readPixels();
    };

    for (const UpgradeTrack track : allCases<UpgradeTrack>()) {
        SCOPED_TRACE(displayName(track));
        show(track, 0);
        const auto action = picture(1.015);
        const auto rest = picture(UpgradePreviewTimeline::proofEnd);
        EXPECT_TRUE(action != picture(0));
        EXPECT_TRUE(rest == picture(UpgradePreviewTimeline::resetStart));
        EXPECT_TRUE(rest != picture(5.6));
        EXPECT_TRUE(action == picture(1.015 + 2 * UpgradePreviewTimeline::loopDuration));
    }
}

TEST_F(UpgradePreviews, ThePresenterScalesRestartsAndShadesOnlyTheReset)
{
    presenter.layout({160, 180});
    EXPECT_EQ(presenter.contentBounds(), (Rect{-78.5, -43.5, 157, 87}));

    const auto reset = scene->descendantNamed<EffectNode>("upgradePreviewReset");
    show(energy, 5.55);
    EXPECT_EQ(reset->shader(), assets.resetShader);
    EXPECT_NEAR(reset->attribute("a_reset_progress")[0], 0.5, tolerance);

    presenter.present({.track = radar}, 40);
    presenter.update(41);
    EXPECT_FALSE(sprite("energyPreviewTank"));
    EXPECT_FALSE(reset->shader());
    EXPECT_EQ(reset->attribute("a_reset_frame")[0], 30);
}

}  // namespace
}  // namespace vxm
