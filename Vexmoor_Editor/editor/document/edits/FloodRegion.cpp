#include "Vexmoor_Editor/editor/document/edits/FloodRegion.h"

#include "VXMMapCore/geometry/CellNeighbours.h"

namespace vxm {

std::vector<MapCell> floodRegion(const MapLevel& level, MapCell start)
{
    const Int cellCount = level.width * level.height;
    std::vector<std::optional<Identifier>> tiles(cellCount);
    for (const MapPlacement& placement : level.placements)
        tiles[placement.cell().index(level.width)] = placement.tileID;

    const std::optional<Identifier> target = tiles[start.index(level.width)];
    std::vector<bool> isFlooded(cellCount);
    std::vector<MapCell> pending;
    const auto reach = [&](MapCell cell) {
        if (!level.contains(cell))
            return;
        if (const Int index = cell.index(level.width); !isFlooded[index] && tiles[index] == target) {
            isFlooded[index] = true;
            pending.push_back(cell);
        }
    };

    reach(start);
    while (!pending.empty()) {
        const MapCell cell = pending.back();
        pending.pop_back();
        for (const CellStep step : edgeSteps)
            reach({cell.x + step.dx, cell.y + step.dy});
    }

    std::vector<MapCell> region;
    for (Int index = 0; index < cellCount; ++index) {
        if (isFlooded[index])
            region.push_back(MapCell::fromIndex(index, level.width));
    }
    return region;
}

}  // namespace vxm
