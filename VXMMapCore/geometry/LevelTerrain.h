#pragma once

#include "VXMMapCore/geometry/CellMask.h"
#include "VXMMapCore/geometry/TileIndex.h"

namespace vxm {

/// What a level's placements put in the tank's way, gathered in one pass. Unknown tiles stop nothing.
struct LevelTerrain {
    LevelTerrain(const MapLevel& level, const TileIndex& tiles);

    /// Every placement of a collidable tile.
    CellMask collidable;
    /// The collidable cells without the key walls and touch walls.
    CellMask walls;
    /// The walls without the breach panels.
    CellMask permanentWalls;
    /// The breach panels inside the level, whatever their tiles.
    std::set<MapCell> breachPanels;
};

/// The cells of every placement of a collidable tile.
std::set<MapCell> collidableCells(const MapLevel& level, std::span<const MapTile> tiles);
/// The collidable cells that nothing opens: no breach panel, key wall or touch wall.
std::set<MapCell> permanentlyCollidableCells(const MapLevel& level, std::span<const MapTile> tiles);
/// The row-major indices of the collidable cells, for a level of playable size.
std::set<Int> collidableCellIndices(const MapLevel& level, std::span<const MapTile> tiles);

}  // namespace vxm
