#include "Vexmoor_Editor/frontend/previews/RadarUpgradePreview.h"

#include "Vexmoor_Editor/frontend/previews/UpgradePreviewTimeline.h"
#include "Vexmoor_Editor/runtime/effects/HintRingNode.h"

namespace vxm {
namespace {

constexpr Point tankPosition{-58, -24};
constexpr Point targetPosition{58, 24};
constexpr double ringZPosition = -40;
constexpr double cueZPosition = 40;

}  // namespace

RadarUpgradePreview::RadarUpgradePreview(RadarPreviewTargetKind target, const PreparedUpgradePreviewAssets& assets)
    : StagedUpgradePreview({"radarPreview", "Radar preview"})
{
    const bool isEnemy = target == RadarPreviewTargetKind::enemy;
    const auto& cues = isEnemy ? assets.enemyDirectionTextures : assets.objectiveDirectionTextures;
    const TexturePtr& cue = cues.at(HintRingNode::sector(targetPosition - tankPosition));

    stage().addActor("Tank", assets.tankTexture, tankPosition);
    stage().addActor("Target", isEnemy ? assets.previewEnemy.texture : assets.flagTexture, targetPosition);
    ring_ =
        stage().addSprite("Ring", assets.directionRingTexture, HintRingNode::spriteSize, tankPosition, ringZPosition);
    cue_ = stage().addSprite("Cue", cue, HintRingNode::spriteSize, tankPosition, cueZPosition);
    render(0);
}

void RadarUpgradePreview::pose(double time)
{
    using namespace UpgradePreviewTimeline;
    const double shown = progress(time, actionStart, actionStart + HintRingNode::fadeDuration);
    ring_->setAlpha(HintRingNode::ringAlpha * shown);
    cue_->setAlpha(HintRingNode::pipAlpha * shown);
}

}  // namespace vxm
