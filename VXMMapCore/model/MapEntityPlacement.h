#pragma once

#include "Platform/base/Identifier.h"
#include "Platform/base/RawValue.h"
#include "VXMMapCore/model/MapCell.h"
#include "VXMMapCore/model/MapFacing.h"

#include <cstdint>

namespace vxm {

enum class MapEntityType : std::uint8_t { mob, flag, powerup, key };

constexpr auto rawValues(MapEntityType)
{
    return rawValueList("mob", "flag", "powerup", "key");
}

/// Names entities without their cells: any mob, any flag, or the powerups or keys of one definition.
struct MapEntityKind {
    MapEntityType type = MapEntityType::flag;
    Identifier id{};

    static MapEntityKind powerup(Identifier powerupID) { return {MapEntityType::powerup, powerupID}; }
    static MapEntityKind key(Identifier keyWallID) { return {MapEntityType::key, keyWallID}; }
    static MapEntityKind mob() { return {MapEntityType::mob}; }
    static MapEntityKind flag() { return {MapEntityType::flag}; }

    bool operator==(const MapEntityKind&) const = default;
};

/// A mob, flag, powerup or key standing on a cell when the level starts.
struct MapEntityPlacement {
    MapEntityType type = MapEntityType::flag;
    /// Always `up` except for a mob.
    MapFacing facing = MapFacing::up;
    /// The mob, powerup or key-wall tile definition; empty for a flag.
    Identifier id{};
    MapCell cell{};

    static MapEntityPlacement mob(Identifier mobID, MapCell cell, MapFacing facing)
    {
        return {MapEntityType::mob, facing, mobID, cell};
    }
    static MapEntityPlacement flag(MapCell cell) { return {.type = MapEntityType::flag, .cell = cell}; }
    static MapEntityPlacement powerup(Identifier powerupID, MapCell cell)
    {
        return {.type = MapEntityType::powerup, .id = powerupID, .cell = cell};
    }
    static MapEntityPlacement key(Identifier keyWallID, MapCell cell)
    {
        return {.type = MapEntityType::key, .id = keyWallID, .cell = cell};
    }

    bool isMob() const { return type == MapEntityType::mob; }
    bool isFlag() const { return type == MapEntityType::flag; }
    bool isPowerup() const { return type == MapEntityType::powerup; }
    bool isKey() const { return type == MapEntityType::key; }
    /// A powerup or a key, of which a cell holds at most one.
    bool isPickup() const { return isPowerup() || isKey(); }

    MapEntityKind kind() const { return {type, isPickup() ? id : Identifier()}; }

    bool operator==(const MapEntityPlacement&) const = default;
};

}  // namespace vxm

template <>
struct std::hash<vxm::MapEntityPlacement> {
    std::size_t operator()(const vxm::MapEntityPlacement& entity) const noexcept
    {
        return std::hash<vxm::MapCell>{}(entity.cell) ^ std::hash<vxm::Identifier>{}(entity.id);
    }
};
