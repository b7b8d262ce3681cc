#include "VXMMapCore/validation/DefinitionIndex.h"

#include "VXMMapCore/model/BreachPanelRule.h"

namespace vxm {

DefinitionIndex::DefinitionIndex(const VXMMap& map) : tiles(map.tiles), wallTileIDs(vxm::wallTileIDs(map.tiles))
{
    for (const MapMob& mob : map.mobs)
        mobIDs.insert(mob.id);
    for (const MapPowerup& powerup : map.powerups) {
        powerupIDs.insert(powerup.id);
        if (powerup.effect.isUpgradeFragment())
            upgradeFragmentIDs.insert(powerup.id);
    }
}

}  // namespace vxm
