#include "Vexmoor_Editor/frontend/previews/DamageUpgradePreview.h"

#include "Platform/base/SplitMix.h"
#include "Vexmoor_Editor/runtime/effects/HitFeedback.h"

namespace vxm {
namespace {

constexpr std::uint64_t shatterSeed = 0x44414D41474521;
constexpr std::uint64_t trailSeed = 0x44414D414745;

}  // namespace

const ThreeHitSequence DamageUpgradePreview::sequence{
    .muzzle = PreviewStage::muzzle, .restPosition = {-18, 0}, .reactionDuration = HitFeedback::glitchDuration};

DamageUpgradePreview::DamageUpgradePreview(const PreparedUpgradePreviewAssets& assets)
    : StagedUpgradePreview({"damagePreview", "Damage preview", PreviewStage::Cropping::toInterior}),
      hitGlitchShader_(assets.hitGlitchShader),
      enemy_(stage().addActor("Enemy", assets.previewEnemy.texture, sequence.targetPosition(sequence.destructionTime),
                              PreviewStage::facingLeft)),
      shots_(stage(), assets.bulletTexture, playerProjectileColor, sequence.shots(trailSeed, SplitMix::increment)),
      shatter_(stage(), *enemy_,
               {sequence.destructionTime, sequence.hitDirection(), assets.previewEnemy.shatterPalette, shatterSeed})
{
    stage().addShooter("PlayerTank", assets.tankTexture);
    render(0);
}

void DamageUpgradePreview::pose(double time)
{
    sequence.poseTarget(*enemy_, hitGlitchShader_, time);
    shots_.render(time);
    shatter_.render(time);
}

}  // namespace vxm
