#include "Vexmoor_Editor/frontend/previews/ShieldUpgradePreview.h"

#include "Vexmoor_Editor/frontend/previews/UpgradePreviewTimeline.h"
#include "Vexmoor_Editor/runtime/effects/ShieldPresentation.h"

namespace vxm {
namespace {

constexpr Size shieldSize = PreviewStage::tankSize * ShieldPresentation::sizeFactor;
constexpr double collisionRadius = shieldSize.width * ShieldPresentation::collisionRadiusFactor;
constexpr Point muzzle{136, 0};
constexpr Point contactPoint{collisionRadius, 0};
constexpr double lossZPosition = 20;
constexpr std::uint64_t trailSeed = 0x534849454C44;

/// Counted in loop time, since the rounding of a subtraction would move the frames' edges.
int lossFrame(double time, double impactTime)
{
    int frame = 0;
    while (frame < ShieldLoss::frameCount && time >= impactTime + (frame + 1) / effectFrameRate)
        ++frame;
    return frame;
}

}  // namespace

ShieldUpgradePreview::ShieldUpgradePreview(const PreparedUpgradePreviewAssets& assets)
    : StagedUpgradePreview({"shieldPreview", "Shield preview"}),
      flight_(PreviewStage::flightLeavingAt(UpgradePreviewTimeline::actionStart, muzzle, contactPoint)),
      shot_(stage(), assets.bulletTexture, enemyProjectileColor, {{flight_, trailSeed}})
{
    stage().addActor("Tank", assets.tankTexture, {});
    shield_ = stage().addSprite("Shield", assets.shieldTexture, shieldSize, {}, 1);
    shield_->setAlpha(ShieldPresentation::restingAlpha);

    const ShieldLoss::Plan plan = ShieldLoss::makePlan(shieldSize, collisionRadius, muzzle - contactPoint);
    loss_ = stage().content().add<ShieldLossNode>(plan, assets.shieldTexture, stage().name({}));
    loss_->setZPosition(lossZPosition);
    render(0);
}

void ShieldUpgradePreview::pose(double time)
{
    const bool isBroken = time >= flight_.impactTime();
    shield_->setHidden(isBroken);
    shot_.render(time);
    loss_->setHidden(!isBroken);
    loss_->apply(ShieldLoss::evaluateFrame(loss_->plan(), lossFrame(time, flight_.impactTime())));
}

}  // namespace vxm
