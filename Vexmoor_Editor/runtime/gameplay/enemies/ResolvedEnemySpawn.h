#pragma once

#include "Vexmoor_Editor/resources/PreparedCampaign.h"

#include <string_view>

namespace vxm {

/// An enemy to be, with all that the prepared campaign holds for it. The campaign must outlive it.
struct ResolvedEnemySpawn {
    const MapMob* definition = nullptr;
    const PreparedMobAssets* assets = nullptr;
    const MobRuntimeConfiguration* configuration = nullptr;
    MapCell cell;
    MapFacing facing = MapFacing::up;
};

/// Stops the process for a mob that the campaign lacks; `source` says who asked for it.
ResolvedEnemySpawn resolveEnemySpawn(const PreparedCampaign& campaign, const MapTriggerSpawn& spawn,
                                     std::string_view source);

}  // namespace vxm
