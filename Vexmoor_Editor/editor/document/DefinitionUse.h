#pragma once

#include "VXMMapCore/model/MapLevel.h"

namespace vxm {

/// The definitions that a level can name.
enum class DefinitionFamily { tile, mob, powerup };

/// One place where a level names a definition.
struct DefinitionUse {
    enum class Kind { placement, key, mob, triggerSpawn, powerup };

    Kind kind;
    Identifier id;
    MapCell cell;

    /// Of a trigger spawn, with its position among all the trigger's spawns.
    const MapTrigger* trigger = nullptr;
    std::size_t spawnIndex = 0;
};

/// Visits in list order: for tiles the placements and then the keys, for mobs the entities and then the spawns.
template <class Visit>
void forEachUse(const MapLevel& level, DefinitionFamily family, Visit&& visit)
{
    using Kind = DefinitionUse::Kind;
    const auto visitEntities = [&](MapEntityType type, Kind kind) {
        for (const MapEntityPlacement& entity : level.entities) {
            if (entity.type == type)
                visit(DefinitionUse{kind, entity.id, entity.cell});
        }
    };

    switch (family) {
    case DefinitionFamily::tile:
        for (const MapPlacement& placement : level.placements)
            visit(DefinitionUse{Kind::placement, placement.tileID, placement.cell()});
        visitEntities(MapEntityType::key, Kind::key);
        break;
    case DefinitionFamily::mob:
        visitEntities(MapEntityType::mob, Kind::mob);
        for (const MapTrigger& trigger : level.triggers) {
            std::size_t spawnIndex = 0;
            for (const MapTriggerSpawn& spawn : trigger.action.spawns())
                visit(DefinitionUse{Kind::triggerSpawn, spawn.mobID, spawn.cell, &trigger, spawnIndex++});
        }
        break;
    case DefinitionFamily::powerup: visitEntities(MapEntityType::powerup, Kind::powerup); break;
    }
}

}  // namespace vxm
