#pragma once

#include "VXMMapCore/geometry/LevelTerrain.h"
#include "VXMMapCore/geometry/MapKeyWallTopology.h"
#include "VXMMapCore/validation/DefinitionIndex.h"
#include "VXMMapCore/validation/LevelNumbering.h"

namespace vxm {

// What keeps a valid level from being played. Admission refuses the first fault; the diagnostics list them all.

/// A place that the tank must get to, and cannot.
struct UnreachablePlace {
    enum class Kind { breachPanel, triggerCell, flag, upgradeFragment, exit };

    Kind kind;
    MapCell cell;
    /// Of a trigger cell.
    Uuid triggerID{};
};

/// Panels, then trigger cells, then flags and fragments in entity order, then an exit that is not blocked. Flags and
/// the exit must not lie behind breach panels; the rest may. The level must be of a playable size.
std::vector<UnreachablePlace> unreachablePlaces(const MapLevel& level, const LevelTerrain& terrain,
                                                const DefinitionIndex& definitions);

/// A key wall or touch wall that the game cannot build.
struct OpeningWallFault {
    Identifier typeID;
    /// The wall's first cell, row by row.
    MapCell cell;
    /// Its position among the malformed regions; absent for a wall of one cell.
    std::optional<std::size_t> regionIndex;
    std::string message;
};

/// The topology of a level that has passed validation.
MapKeyWallTopology validatedKeyWallTopology(const MapLevel& level, std::span<const MapTile> tiles);

/// The walls of one cell, then the bent and branched ones.
std::vector<OpeningWallFault> openingWallFaults(const MapKeyWallTopology& topology, const TileIndex& tiles);

}  // namespace vxm
