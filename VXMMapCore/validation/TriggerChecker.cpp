#include "VXMMapCore/validation/TriggerChecker.h"

#include "Platform/base/Utility.h"
#include "VXMMapCore/geometry/CellNeighbours.h"

namespace vxm {

namespace {

using Issue = MapTriggerValidationIssue;
using enum Issue::Kind;

}  // namespace

TriggerChecker::TriggerChecker(const MapLevel& level, const DefinitionIndex& definitions, const LevelTerrain& terrain)
    : level_(level), definitions_(definitions), terrain_(terrain)
{
}

void TriggerChecker::addExisting(const MapTrigger& trigger)
{
    existingIDs_.insert(trigger.id);
    for (const MapCell cell : trigger.cells)
        owners_.emplace(cell, trigger.id);
}

MapTriggerValidationIssues TriggerChecker::issues(const MapTrigger& trigger) const
{
    MapTriggerValidationIssues found;
    if (existingIDs_.contains(trigger.id))
        found.push_back({.kind = duplicateID, .existingTriggerID = trigger.id});
    std::ranges::copy(regionIssues(trigger.cells), std::back_inserter(found));
    std::ranges::copy(actionIssues(trigger.action), std::back_inserter(found));
    return found;
}

MapTriggerValidationIssues TriggerChecker::regionIssues(const std::set<MapCell>& cells) const
{
    if (cells.empty())
        return {{.kind = emptyRegion}};

    MapTriggerValidationIssues found;
    for (const MapCell cell : cells) {
        if (const auto issue = regionCellIssue(cell))
            found.push_back(*issue);
    }
    if (!isOrthogonallyContiguous(cells))
        found.push_back({.kind = disconnectedRegion});
    return found;
}

std::optional<Issue> TriggerChecker::regionCellIssue(MapCell cell) const
{
    if (!level_.contains(cell))
        return Issue{regionCellOutOfBounds, cell};
    if (terrain_.permanentWalls.contains(cell))
        return Issue{regionCellOnCollidableTile, cell};
    if (cell == level_.startCell)
        return Issue{regionContainsStart, cell};
    if (cell == level_.exitCell)
        return Issue{regionContainsExit, cell};
    if (const Uuid* owner = lookup(owners_, cell))
        return Issue{overlappingRegion, cell, *owner};
    return std::nullopt;
}

MapTriggerValidationIssues TriggerChecker::spawnIssues(std::span<const MapTriggerSpawn> spawns) const
{
    if (spawns.empty())
        return {{.kind = emptySpawns}};

    MapTriggerValidationIssues found;
    std::unordered_map<MapCell, std::size_t> firstIndices;
    for (std::size_t index = 0; index < spawns.size(); ++index) {
        const auto& [mobID, cell, facing] = spawns[index];
        if (!definitions_.mobIDs.contains(mobID))
            found.push_back({.kind = unknownSpawnMob, .cell = cell, .index = index, .mobID = mobID});
        else if (!level_.contains(cell))
            found.push_back({.kind = spawnOutOfBounds, .cell = cell, .index = index});
        else if (const auto [first, isNew] = firstIndices.emplace(cell, index); !isNew)
            found.push_back({.kind = duplicateSpawn, .cell = cell, .index = index, .firstIndex = first->second});
        else if (terrain_.collidable.contains(cell))
            found.push_back({.kind = spawnOnCollidableTile, .cell = cell, .index = index});
    }
    return found;
}

MapTriggerValidationIssues TriggerChecker::actionIssues(const MapTriggerAction& action) const
{
    return action.isManagerMessage() ? MapTriggerValidation::validateManagerMessage(action.message())
                                     : spawnIssues(action.spawns());
}

}  // namespace vxm
