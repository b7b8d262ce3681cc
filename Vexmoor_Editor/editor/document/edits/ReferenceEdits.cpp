#include "Vexmoor_Editor/editor/document/edits/ReferenceEdits.h"

#include "Vexmoor_Editor/editor/document/edits/DefinitionList.h"
#include "Vexmoor_Editor/editor/document/edits/EachLevel.h"

namespace vxm::edits {
namespace {

/// Moves a level's references from one definition to another.
struct Replacement {
    Identifier oldID;
    Identifier newID;

    void inPlacements(MapLevel& level) const
    {
        const auto matches = [&](const MapPlacement& placement) { return placement.tileID == oldID; };
        changeIf(level.placements, matches, [&](MapPlacement& placement) { placement.tileID = newID; });
    }

    void inEntities(MapLevel& level, MapEntityType type) const
    {
        const auto matches = [&](const MapEntityPlacement& entity) {
            return entity.type == type && entity.id == oldID;
        };
        changeIf(level.entities, matches, [&](MapEntityPlacement& entity) { entity.id = newID; });
    }

    void inSpawns(MapLevel& level) const
    {
        const auto matches = [&](const MapTriggerSpawn& spawn) { return spawn.mobID == oldID; };
        const auto spawnsIt = [&](const MapTrigger& trigger) {
            return std::ranges::any_of(trigger.action.spawns(), matches);
        };
        changeIf(level.triggers, spawnsIt, [&](MapTrigger& trigger) {
            std::vector<MapTriggerSpawn> spawns = trigger.action.spawns();
            for (MapTriggerSpawn& spawn : spawns) {
                if (matches(spawn))
                    spawn.mobID = newID;
            }
            trigger.action = MapTriggerAction::enemySpawns(std::move(spawns));
        });
    }
};

template <class Definition, class Rewrite>
void replaceReferences(VexmoorMapDocument& document, const DefinitionList<Definition>& list, Identifier oldID,
                       Identifier newID, Rewrite rewrite)
{
    document.editCampaign([&](VXMMap& map) {
        const Replacement replacement{list.at(map, oldID).id, list.at(map, newID).id};
        editEachLevel(map, [&](MapLevel& level) { rewrite(replacement, level); });
    });
}

bool holdsKey(const MapLevel& level, Identifier keyWallID)
{
    return std::ranges::any_of(level.entities, [&](const MapEntityPlacement& entity) {
        return entity.kind() == MapEntityKind::key(keyWallID);
    });
}

}  // namespace

void replaceTileReferences(VexmoorMapDocument& document, Identifier oldID, Identifier newID)
{
    const MapTile* newTile = document.campaign().tile(newID);
    replaceReferences(document, tileList, oldID, newID, [&](const Replacement& replacement, MapLevel& level) {
        if (newTile->source != MapTileSource::keyWall() && holdsKey(level, oldID))
            throw MapDocumentError::invalidTileReplacement();
        replacement.inPlacements(level);
        replacement.inEntities(level, MapEntityType::key);
    });
}

void replaceMobReferences(VexmoorMapDocument& document, Identifier oldID, Identifier newID)
{
    replaceReferences(document, mobList, oldID, newID, [](const Replacement& replacement, MapLevel& level) {
        replacement.inEntities(level, MapEntityType::mob);
        replacement.inSpawns(level);
    });
}

void replacePowerupReferences(VexmoorMapDocument& document, Identifier oldID, Identifier newID)
{
    replaceReferences(document, powerupList, oldID, newID, [](const Replacement& replacement, MapLevel& level) {
        replacement.inEntities(level, MapEntityType::powerup);
    });
}

}  // namespace vxm::edits
