#include "Vexmoor_Editor/frontend/previews/EnergyUpgradePreview.h"

#include "Vexmoor_Editor/frontend/previews/UpgradePreviewTimeline.h"

namespace vxm {
namespace {

constexpr double impactTime = 1.45;
constexpr std::uint64_t trailSeed = 0x454E45524759;

PreviewShot makeShot()
{
    return {{PreviewStage::muzzle, PreviewStage::farSide, UpgradePreviewTimeline::actionStart, impactTime}, trailSeed};
}

}  // namespace

EnergyUpgradePreview::EnergyUpgradePreview(const PreparedUpgradePreviewAssets& assets)
    : StagedUpgradePreview({"energyPreview", "Energy preview"}),
      shot_(stage(), assets.bulletTexture, playerProjectileColor, {makeShot()})
{
    stage().addShooter("Tank", assets.tankTexture);
    render(0);
}

void EnergyUpgradePreview::pose(double time)
{
    shot_.render(time);
}

}  // namespace vxm
