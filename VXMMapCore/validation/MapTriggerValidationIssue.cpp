#include "VXMMapCore/validation/MapTriggerValidationIssue.h"

#include <utility>

namespace vxm {

std::string MapTriggerValidationIssue::description() const
{
    const std::string place = fmt::format("{},{}", cell.x, cell.y);
    const std::size_t number = index + 1;
    switch (kind) {
    case Kind::duplicateID: return fmt::format("Another trigger already uses ID {}.", existingTriggerID);
    case Kind::regionCellOutOfBounds: return fmt::format("Trigger cell {} is outside the level bounds.", place);
    case Kind::regionCellOnCollidableTile:
        return fmt::format("Trigger cell {} is on a permanently collidable tile.", place);
    case Kind::regionContainsStart: return fmt::format("The trigger region contains the starting tile at {}.", place);
    case Kind::regionContainsExit: return fmt::format("The trigger region contains the exit tile at {}.", place);
    case Kind::overlappingRegion: return fmt::format("Trigger cell {} overlaps trigger {}.", place, existingTriggerID);
    case Kind::managerMessageTooLong:
        return fmt::format("A manager message must fit within {} popup lines.", maximumLineCount);
    case Kind::unknownSpawnMob:
        return fmt::format("Enemy spawn {} at {} uses unknown mob ID {}.", number, place, mobID);
    case Kind::spawnOutOfBounds: return fmt::format("Enemy spawn {} at {} is outside the level bounds.", number, place);
    case Kind::duplicateSpawn: return fmt::format("Enemy spawn {} duplicates the spawn at {}.", number, place);
    case Kind::spawnOnCollidableTile:
        return fmt::format("Enemy spawn {} at {} is on a collidable tile.", number, place);
    case Kind::emptyRegion: return "A trigger region must contain at least one cell.";
    case Kind::disconnectedRegion: return "The trigger region must be orthogonally contiguous.";
    case Kind::emptySpawns: return "A trigger must contain at least one enemy spawn.";
    case Kind::blankManagerMessage: return "A manager message must contain non-whitespace text.";
    case Kind::managerMessageIncludesPrefix: return "Author only the message body; the game adds the MANAGER: prefix.";
    }
    std::unreachable();
}

MapError MapTriggerValidationIssue::mapError(std::string_view levelLabel, const Uuid& triggerID) const
{
    const std::string context = fmt::format("trigger '{}' in {}", triggerID, levelLabel);
    switch (kind) {
    case Kind::duplicateID: return MapError::duplicateTriggerID(levelLabel, existingTriggerID.str());
    case Kind::regionCellOutOfBounds: return MapError::triggerCellOutOfBounds(context, cell);
    case Kind::regionCellOnCollidableTile: return MapError::triggerCellOnCollidableTile(context, cell);
    case Kind::regionContainsStart: return MapError::triggerRegionContainsStart(context, cell);
    case Kind::regionContainsExit: return MapError::triggerRegionContainsExit(context, cell);
    case Kind::overlappingRegion:
        return MapError::overlappingTriggerRegions(levelLabel, existingTriggerID.str(), triggerID.str(), cell);
    case Kind::unknownSpawnMob: return MapError::unknownTriggerSpawnMob(context, mobID.str(), cell);
    case Kind::spawnOutOfBounds: return MapError::triggerSpawnOutOfBounds(context, cell);
    case Kind::duplicateSpawn: return MapError::duplicateTriggerSpawn(context, cell);
    case Kind::spawnOnCollidableTile: return MapError::triggerSpawnOnCollidableTile(context, cell);
    case Kind::emptyRegion: return MapError::invalidTriggerField(context, "cells", description());
    case Kind::disconnectedRegion: return MapError::disconnectedTriggerRegion(context);
    case Kind::emptySpawns: return MapError::invalidTriggerField(context, "action.spawns", description());
    case Kind::managerMessageTooLong:
    case Kind::blankManagerMessage:
    case Kind::managerMessageIncludesPrefix:
        return MapError::invalidTriggerField(context, "action.message", description());
    }
    std::unreachable();
}

}  // namespace vxm
