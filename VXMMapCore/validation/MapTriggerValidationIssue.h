#pragma once

#include "Platform/base/Identifier.h"
#include "Platform/base/Uuid.h"
#include "VXMMapCore/model/MapCell.h"
#include "VXMMapCore/model/MapError.h"

#include <string>
#include <vector>

namespace vxm {

/// One finding about a trigger or a manager message. The fields that its kind does not use keep their defaults.
struct MapTriggerValidationIssue {
    enum class Kind {
        duplicateID,
        regionCellOutOfBounds,
        regionCellOnCollidableTile,
        regionContainsStart,
        regionContainsExit,
        overlappingRegion,
        managerMessageTooLong,
        unknownSpawnMob,
        spawnOutOfBounds,
        duplicateSpawn,
        spawnOnCollidableTile,
        emptyRegion,
        disconnectedRegion,
        emptySpawns,
        blankManagerMessage,
        managerMessageIncludesPrefix,
    };

    Kind kind = Kind::emptyRegion;
    /// The region's cell or the spawn's.
    MapCell cell{};
    /// The trigger that has the ID, or the cell, already.
    Uuid existingTriggerID{};
    /// The spawn's position in its list, and that of the spawn it duplicates, from 0.
    std::size_t index = 0;
    std::size_t firstIndex = 0;
    Identifier mobID{};
    std::size_t maximumLineCount = 0;

    /// The sentence shown while authoring.
    std::string description() const;
    /// What validation throws for this issue of a trigger.
    MapError mapError(std::string_view levelLabel, const Uuid& triggerID) const;

    bool operator==(const MapTriggerValidationIssue&) const = default;
};

using MapTriggerValidationIssues = std::vector<MapTriggerValidationIssue>;

}  // namespace vxm
