#pragma once

#include "Platform/base/Identifier.h"
#include "Platform/base/Numbers.h"

namespace vxm {

/// What the canvas puts on a cell.
struct MapEditingTool {
    enum class Kind { start, exit, breachPanel, tile, key, mob, powerup, flag };

    Kind kind = Kind::start;

    /// The definition of a tile, mob or powerup, or the key-wall tile of a key; otherwise empty.
    Identifier id{};

    static MapEditingTool start() { return {Kind::start}; }
    static MapEditingTool exit() { return {Kind::exit}; }
    static MapEditingTool breachPanel() { return {Kind::breachPanel}; }
    static MapEditingTool tile(Identifier tileID) { return {Kind::tile, tileID}; }
    static MapEditingTool key(Identifier keyWallID) { return {Kind::key, keyWallID}; }
    static MapEditingTool mob(Identifier mobID) { return {Kind::mob, mobID}; }
    static MapEditingTool powerup(Identifier powerupID) { return {Kind::powerup, powerupID}; }
    static MapEditingTool flag() { return {Kind::flag}; }

    /// The start and the exit, of which a level has one each.
    bool isMarker() const { return kind == Kind::start || kind == Kind::exit; }

    bool operator==(const MapEditingTool&) const = default;
};

}  // namespace vxm

template <>
struct std::hash<vxm::MapEditingTool> {
    std::size_t operator()(const vxm::MapEditingTool& tool) const noexcept
    {
        return vxm::combineHashes(static_cast<std::size_t>(tool.kind), tool.id.hash());
    }
};
