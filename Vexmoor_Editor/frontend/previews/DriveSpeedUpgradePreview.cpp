#include "Vexmoor_Editor/frontend/previews/DriveSpeedUpgradePreview.h"

#include "Vexmoor_Editor/frontend/previews/UpgradePreviewTimeline.h"

namespace vxm {
namespace {

constexpr Rect track = upgradePreviewContentRect.inset(PreviewStage::tankSize.width / 2, 0);
constexpr Point startPosition{track.minX(), 0};
constexpr Point endPosition{track.maxX(), 0};

}  // namespace

DriveSpeedUpgradePreview::DriveSpeedUpgradePreview(const PreparedUpgradePreviewAssets& assets)
    : StagedUpgradePreview({"driveSpeedPreview", "Drive speed preview"}),
      tank_(stage().addActor("Tank", assets.tankTexture, startPosition, PreviewStage::facingRight))
{
}

void DriveSpeedUpgradePreview::pose(double time)
{
    using namespace UpgradePreviewTimeline;
    tank_->setPosition(mix(startPosition, endPosition, progress(time, actionStart, proofEnd)));
}

}  // namespace vxm
