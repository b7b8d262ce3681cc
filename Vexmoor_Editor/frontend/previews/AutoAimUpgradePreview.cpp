#include "Vexmoor_Editor/frontend/previews/AutoAimUpgradePreview.h"

#include "Vexmoor_Editor/frontend/previews/UpgradePreviewTimeline.h"

namespace vxm {
namespace {

constexpr Point enemyPosition{48, 14};
/// How far from the enemy's centre the shot first touches it.
constexpr double contactDistance = 10;
constexpr std::uint64_t shatterSeed = 0x4155544F41494D21;
constexpr std::uint64_t trailSeed = 0x4155544F41494D;

Vector muzzleToEnemyDirection()
{
    return (enemyPosition - PreviewStage::muzzle).normalized();
}

Point firstContactPoint()
{
    return enemyPosition - muzzleToEnemyDirection() * contactDistance;
}

}  // namespace

AutoAimUpgradePreview::AutoAimUpgradePreview(const PreparedUpgradePreviewAssets& assets)
    : StagedUpgradePreview({"autoAimPreview", "Auto-Aim preview", PreviewStage::Cropping::toInterior}),
      flight_(PreviewStage::flightLeavingAt(UpgradePreviewTimeline::actionStart, PreviewStage::muzzle,
                                            firstContactPoint())),
      enemy_(stage().addActor("Enemy", assets.previewEnemy.texture, enemyPosition, PreviewStage::facingLeft)),
      shot_(stage(), assets.bulletTexture, playerProjectileColor, {{flight_, trailSeed}}),
      shatter_(stage(), *enemy_,
               {flight_.impactTime(), muzzleToEnemyDirection(), assets.previewEnemy.shatterPalette, shatterSeed})
{
    stage().addShooter("PlayerTank", assets.tankTexture);
    render(0);
}

void AutoAimUpgradePreview::pose(double time)
{
    enemy_->setHidden(time >= flight_.impactTime());
    shot_.render(time);
    shatter_.render(time);
}

}  // namespace vxm
