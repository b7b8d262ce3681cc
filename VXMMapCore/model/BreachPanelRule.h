#pragma once

#include "VXMMapCore/model/MapLevel.h"
#include "VXMMapCore/model/MapTile.h"

#include <functional>
#include <span>
#include <string_view>
#include <unordered_set>

namespace vxm {

inline constexpr std::string_view breachPanelTileMessage =
    "Breach panels require a collidable static tile or autotile.";
inline constexpr std::string_view breachPanelWallMessage =
    "Breach panels must replace one cell in a straight wall with open cells on opposite sides.";

/// Gives the placement on a cell, or null.
using PlacementLookup = std::function<const MapPlacement*(MapCell)>;

/// The IDs of the tiles for which `MapTile::isWall` holds.
std::unordered_set<Identifier> wallTileIDs(std::span<const MapTile> tiles);

/// Whether the placement lies off the level's border, between two cells of its own tile and two open cells.
bool isBreachPanelCell(const MapLevel& level, const MapPlacement& placement, const PlacementLookup& placementsByCell,
                       const std::unordered_set<Identifier>& wallTileIDs);

/// `isBreachPanelCell` for a single question: it searches the level's placements itself.
bool canPlaceBreachPanel(const MapLevel& level, const MapPlacement& placement, std::span<const MapTile> tiles);

}  // namespace vxm
