#include "Vexmoor_Editor/frontend/previews/FireRateUpgradePreview.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/SplitMix.h"
#include "Platform/base/Text.h"
#include "Vexmoor_Editor/frontend/previews/UpgradePreviewTimeline.h"
#include "Vexmoor_Editor/runtime/effects/EffectMath.h"

namespace vxm {
namespace {

/// Keeps the launches apart.
constexpr double shortestInterval = 0.001;
/// Lets the last trail fade by the proof's end.
constexpr double longestInterval = 0.56;
constexpr std::uint64_t firstTrailSeed = 0x4649524552415445;

}  // namespace

std::array<double, FireRateUpgradePreview::shotCount> FireRateUpgradePreview::launchTimes(double interval)
{
    if (!isFinitePositive(interval))
        fatal("Fire Rate preview interval must be finite and positive; received " + text::describe(interval));
    const double shownInterval = std::clamp(interval, shortestInterval, longestInterval);
    std::array<double, shotCount> times{};
    for (int shot = 0; shot < shotCount; ++shot)
        times[shot] = UpgradePreviewTimeline::actionStart + shot * shownInterval;
    return times;
}

FireRateUpgradePreview::FireRateUpgradePreview(const PreparedUpgradePreviewAssets& assets, double interval)
    : StagedUpgradePreview({"fireRatePreview", "Fire Rate preview"})
{
    stage().addShooter("Tank", assets.tankTexture);
    for (const double launch : launchTimes(interval)) {
        const PreviewShot shot{PreviewStage::flightLeavingAt(launch, PreviewStage::muzzle, PreviewStage::farSide),
                               firstTrailSeed + shotVisuals_.size() * SplitMix::increment};
        shotVisuals_.emplace_back(stage(), assets.bulletTexture, playerProjectileColor, std::vector{shot});
    }
    render(0);
}

void FireRateUpgradePreview::pose(double time)
{
    for (ShotVisual& shot : shotVisuals_)
        shot.render(time);
}

}  // namespace vxm
