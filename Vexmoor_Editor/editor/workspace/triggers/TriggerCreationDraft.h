#pragma once

#include "VXMMapCore/model/VXMMap.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vxm {

enum class TriggerDraftKind { enemySpawns, managerMessage };

/// One enemy in the list of a trigger.
struct TriggerSpawnRow {
    /// Zero for an enemy that is in the map already.
    Uuid id;
    Identifier mobID;
    /// Absent while the enemy waits to be placed.
    std::optional<MapCell> cell;
    MapFacing facing = MapFacing::up;

    bool operator==(const TriggerSpawnRow&) const = default;
};

/// The part of a draft that its own undo history restores.
struct TriggerDraftSnapshot {
    std::set<MapCell> cells{};
    std::vector<TriggerSpawnRow> spawns{};
    std::string managerMessage{};

    bool operator==(const TriggerDraftSnapshot&) const = default;
};

/// A new trigger that has not been added to the map.
struct TriggerCreationDraft : TriggerDraftSnapshot {
    Uuid triggerID;
    Uuid levelID;
    /// The campaign as it was when the draft began; the draft can be added to no other.
    VXMMap baselineMap;
    TriggerDraftKind kind = TriggerDraftKind::enemySpawns;
};

}  // namespace vxm
