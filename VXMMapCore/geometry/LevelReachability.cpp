#include "VXMMapCore/geometry/LevelReachability.h"

#include "VXMMapCore/geometry/CellNeighbours.h"

namespace vxm {

namespace {

/// Adds to `reached` all that can be driven to from the frontier's cells.
void flood(const MapLevel& level, const CellMask& blocked, std::vector<MapCell> frontier, CellMask& reached)
{
    while (!frontier.empty()) {
        const MapCell cell = frontier.back();
        frontier.pop_back();
        for (const CellStep step : edgeSteps) {
            const auto next = neighbour(cell, step);
            if (next && level.contains(*next) && !blocked.contains(*next) && reached.insert(*next))
                frontier.push_back(*next);
        }
    }
}

bool touches(const CellMask& cells, MapCell cell)
{
    return std::ranges::any_of(edgeSteps, [&](CellStep step) {
        const auto next = neighbour(cell, step);
        return next && cells.contains(*next);
    });
}

}  // namespace

CellMask reachableCells(const MapLevel& level, const CellMask& blockedBy)
{
    CellMask reached(level);
    reached.insert(level.startCell);
    flood(level, blockedBy, {level.startCell}, reached);
    return reached;
}

BreachPanelReachability breachPanelReachability(const MapLevel& level, const LevelTerrain& terrain)
{
    CellMask closed = reachableCells(level, terrain.walls);

    // Opening the panels only adds to the reach, so the second flood sets out from the panels at its edge.
    CellMask open = closed;
    std::vector<MapCell> breached;
    for (const MapCell panel : terrain.breachPanels) {
        if (touches(closed, panel) && open.insert(panel))
            breached.push_back(panel);
    }
    flood(level, terrain.permanentWalls, std::move(breached), open);

    std::vector<MapCell> unreachable;
    std::ranges::copy_if(terrain.breachPanels, std::back_inserter(unreachable),
                         [&](MapCell panel) { return !open.contains(panel); });
    return {std::move(closed), std::move(open), std::move(unreachable)};
}

}  // namespace vxm
