#include "Vexmoor_Editor/editor/libraries/powerups/PowerupTile.h"

#include "Vexmoor_Editor/editor/workspace/Sprites.h"

namespace vxm {

std::string powerupEffectText(const MapPowerup& powerup)
{
    switch (powerup.effect.kind) {
    case MapPowerupEffect::Kind::restoreEnergy: return fmt::format("Energy +{}", powerup.effect.amount);
    case MapPowerupEffect::Kind::restoreHealth: return fmt::format("Health +{}", powerup.effect.amount);
    case MapPowerupEffect::Kind::upgradeFragment: break;
    }
    return "Upgrade Fragment";
}

ui::Card powerupCard(const VexmoorMapDocument& document, const MapPowerup& powerup)
{
    return {.title = powerup.displayName,
            .details = {fmt::format("{} {},{}", powerup.imagePath.leafName(), powerup.x, powerup.y),
                        powerupEffectText(powerup)},
            .image = spriteImage(document, powerup)};
}

}  // namespace vxm
