#pragma once

#include "tests/support/GameplayStage.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/PlayableCampaigns.h"

namespace vxm::test {

/// An attempt at a level drawn as text. The tank starts facing the first row.
inline GameplayStage drawnGame(const std::vector<std::string_view>& rows, const GameplaySetup& setup = {},
                               const std::function<void(VXMMap&, MapLevel&)>& adjust = {})
{
    VXMMap map = playableCampaign({drawnLevel(rows)});
    if (adjust)
        adjust(map, map.levels.edit(0));
    return GameplayStage(prepared(map), setup);
}

/// Makes enemies that stand at their posts and never notice the tank.
inline void blindEnemies(VXMMap& map)
{
    for (MapMobPersona& persona : map.personas.edit()) {
        persona.configuration.visionDistance = 0.01;
        if (auto& mobile = persona.configuration.archetype.mobile) {
            mobile->initialState = decltype(mobile->initialState)::idle;
            mobile->standoffDistance = 0;
        }
    }
    for (MapMob& mob : map.mobs.edit())
        mob.configuration.firingRange = 0.01;
}

}  // namespace vxm::test
