#include "VXMMapCore/model/BreachPanelRule.h"

#include <algorithm>

namespace vxm {

std::unordered_set<Identifier> wallTileIDs(std::span<const MapTile> tiles)
{
    std::unordered_set<Identifier> ids;
    for (const MapTile& tile : tiles) {
        if (tile.isWall())
            ids.insert(tile.id);
    }
    return ids;
}

bool isBreachPanelCell(const MapLevel& level, const MapPlacement& placement, const PlacementLookup& placementsByCell,
                       const std::unordered_set<Identifier>& wallTileIDs)
{
    // Inside the level, none of the arithmetic below can overflow.
    const auto [x, y] = placement.cell();
    if (!level.contains({x, y}) || !level.contains({x - 1, y - 1}) || !level.contains({x + 1, y + 1}))
        return false;

    const auto continuesWall = [&](const MapPlacement* other) { return other && other->tileID == placement.tileID; };
    const auto isOpen = [&](const MapPlacement* other) { return !other || !wallTileIDs.contains(other->tileID); };
    const MapPlacement* above = placementsByCell({x, y - 1});
    const MapPlacement* below = placementsByCell({x, y + 1});
    const MapPlacement* left = placementsByCell({x - 1, y});
    const MapPlacement* right = placementsByCell({x + 1, y});
    return (continuesWall(above) && continuesWall(below) && isOpen(left) && isOpen(right)) ||
           (continuesWall(left) && continuesWall(right) && isOpen(above) && isOpen(below));
}

bool canPlaceBreachPanel(const MapLevel& level, const MapPlacement& placement, std::span<const MapTile> tiles)
{
    const auto placementAt = [&](MapCell cell) {
        const auto found = std::ranges::find(level.placements, cell, &MapPlacement::cell);
        return found == level.placements.end() ? nullptr : &*found;
    };
    return isBreachPanelCell(level, placement, placementAt, wallTileIDs(tiles));
}

}  // namespace vxm
