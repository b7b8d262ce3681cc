#include "VXMMapCore/geometry/LevelTerrain.h"

namespace vxm {

LevelTerrain::LevelTerrain(const MapLevel& level, const TileIndex& tiles)
    : collidable(level), walls(level), permanentWalls(level)
{
    for (const MapPlacement& placement : level.placements) {
        const MapCell cell = placement.cell();
        if (placement.isBreachPanel() && level.contains(cell))
            breachPanels.insert(cell);

        const MapTile* tile = tiles.find(placement.tileID);
        if (!tile || !tile->collidable)
            continue;
        collidable.insert(cell);
        if (tile->isWall())
            walls.insert(cell);
        if (tile->isWall() && !placement.isBreachPanel())
            permanentWalls.insert(cell);
    }
}

std::set<MapCell> collidableCells(const MapLevel& level, std::span<const MapTile> tiles)
{
    return LevelTerrain(level, TileIndex(tiles)).collidable.cells();
}

std::set<MapCell> permanentlyCollidableCells(const MapLevel& level, std::span<const MapTile> tiles)
{
    return LevelTerrain(level, TileIndex(tiles)).permanentWalls.cells();
}

std::set<Int> collidableCellIndices(const MapLevel& level, std::span<const MapTile> tiles)
{
    std::set<Int> indices;
    for (const MapCell cell : collidableCells(level, tiles))
        indices.insert(indices.end(), cell.index(level.width));
    return indices;
}

}  // namespace vxm
