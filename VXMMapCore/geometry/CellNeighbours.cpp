#include "VXMMapCore/geometry/CellNeighbours.h"

#include <vector>

namespace vxm {

std::set<MapCell> takeConnectedGroup(std::set<MapCell>& cells)
{
    std::set<MapCell> group;
    std::vector<MapCell> frontier;
    const auto take = [&](MapCell cell) {
        if (group.insert(cells.extract(cell)).inserted)
            frontier.push_back(cell);
    };

    take(*cells.begin());
    while (!frontier.empty()) {
        const MapCell cell = frontier.back();
        frontier.pop_back();
        for (const CellStep step : edgeSteps) {
            if (const auto next = neighbour(cell, step))
                take(*next);
        }
    }
    return group;
}

bool isOrthogonallyContiguous(std::set<MapCell> cells)
{
    if (!cells.empty())
        takeConnectedGroup(cells);
    return cells.empty();
}

}  // namespace vxm
