#include "Vexmoor_Editor/runtime/gameplay/enemies/ResolvedEnemySpawn.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"

namespace vxm {

ResolvedEnemySpawn resolveEnemySpawn(const PreparedCampaign& campaign, const MapTriggerSpawn& spawn,
                                     std::string_view source)
{
    const Identifier id = spawn.mobID;
    const ResolvedEnemySpawn resolved{campaign.map.mob(id), lookup(campaign.mobAssets, id),
                                      lookup(campaign.mobRuntimeConfigurations, id), spawn.cell, spawn.facing};
    const auto context = [&] { return fmt::format("{} at {},{}", source, spawn.cell.x, spawn.cell.y); };
    if (!resolved.definition)
        fatal(fmt::format("Unknown mob '{}' for {}", id, context()));
    if (!resolved.assets)
        fatal(fmt::format("Prepared campaign is missing assets for mob '{}' used by {}", id, context()));
    if (!resolved.configuration)
        fatal(fmt::format("Prepared campaign is missing runtime configuration for mob '{}' used by {}", id, context()));
    return resolved;
}

}  // namespace vxm
