#include "Vexmoor_Editor/frontend/previews/DurabilityUpgradePreview.h"

#include "Vexmoor_Editor/runtime/effects/HitFeedback.h"

namespace vxm {
namespace {

constexpr std::uint64_t seed = 0xC72A2B00;

}  // namespace

const ThreeHitSequence DurabilityUpgradePreview::sequence{
    .muzzle = {146, 0}, .restPosition = {18, 0}, .reactionDuration = HitFeedback::postProcessDuration};

DurabilityUpgradePreview::DurabilityUpgradePreview(const PreparedUpgradePreviewAssets& assets)
    : StagedUpgradePreview({"durabilityPreview", "Durability preview", PreviewStage::Cropping::toInterior}),
      hitGlitchShader_(assets.hitGlitchShader),
      tank_(stage().addActor("Tank", assets.tankTexture, sequence.targetPosition(sequence.destructionTime))),
      shots_(stage(), assets.bulletTexture, enemyProjectileColor, sequence.shots(seed, 1), "Bullet"),
      shatter_(stage(), *tank_, {sequence.destructionTime, sequence.hitDirection(), assets.tankShatterPalette, seed})
{
    render(0);
}

void DurabilityUpgradePreview::pose(double time)
{
    sequence.poseTarget(*tank_, hitGlitchShader_, time);
    shots_.render(time);
    shatter_.render(time);

    const auto elapsed = sequence.reactionElapsed(time);
    const double intensity = elapsed ? HitFeedback::playerPostProcessReaction(*elapsed) : 0;
    gameplayGlitch_ = intensity > 0 ? std::optional(UpgradePreviewGameplayGlitch{time, intensity}) : std::nullopt;
}

}  // namespace vxm
