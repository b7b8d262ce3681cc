#pragma once

#include "Platform/base/Identifier.h"
#include "Platform/base/RawValue.h"
#include "Platform/base/Uuid.h"
#include "VXMMapCore/model/MapCell.h"
#include "VXMMapCore/model/MapFacing.h"

#include <set>
#include <string>
#include <vector>

namespace vxm {

/// One enemy that a trigger brings in.
struct MapTriggerSpawn {
    Identifier mobID;
    MapCell cell;
    MapFacing facing = MapFacing::up;

    bool operator==(const MapTriggerSpawn&) const = default;
};

/// What a trigger does: spawn enemies or show a manager message.
class MapTriggerAction {
public:
    enum class ActionType { enemySpawns, managerMessage };

    /// Spawns nothing.
    MapTriggerAction() = default;
    static MapTriggerAction enemySpawns(std::vector<MapTriggerSpawn> spawns);
    /// The message is the body alone, without the speaker's prefix.
    static MapTriggerAction managerMessage(std::string message);

    ActionType type() const { return type_; }
    bool isEnemySpawns() const { return type_ == ActionType::enemySpawns; }
    bool isManagerMessage() const { return type_ == ActionType::managerMessage; }
    /// Empty for a manager message.
    const std::vector<MapTriggerSpawn>& spawns() const { return spawns_; }
    /// Empty for enemy spawns.
    const std::string& message() const { return message_; }

    bool operator==(const MapTriggerAction& other) const;

private:
    ActionType type_ = ActionType::enemySpawns;
    std::vector<MapTriggerSpawn> spawns_;
    std::string message_;
};

constexpr auto rawValues(MapTriggerAction::ActionType)
{
    return rawValueList("enemySpawns", "managerMessage");
}

/// A region of a level with the action that entering it runs.
struct MapTrigger {
    Uuid id;
    /// Iterates in row-major order.
    std::set<MapCell> cells;
    MapTriggerAction action;

    bool operator==(const MapTrigger&) const = default;
};

}  // namespace vxm

template <>
struct std::hash<vxm::MapTriggerSpawn> {
    std::size_t operator()(const vxm::MapTriggerSpawn& spawn) const noexcept
    {
        return std::hash<vxm::MapCell>{}(spawn.cell) ^ std::hash<vxm::Identifier>{}(spawn.mobID);
    }
};
