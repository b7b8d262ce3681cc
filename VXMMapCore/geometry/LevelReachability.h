#pragma once

#include "VXMMapCore/geometry/LevelTerrain.h"

namespace vxm {

// Both walk the level's whole area, so check its size first.

/// The cells joined to the start along edges. The start itself always counts, even when it is blocked or outside.
CellMask reachableCells(const MapLevel& level, const CellMask& blockedBy);

/// Where the tank can drive from the start. Key walls and touch walls open in play, so they never stop it.
struct BreachPanelReachability {
    CellMask withPanelsClosed;
    CellMask withPanelsOpen;
    /// The panels that cannot be reached even with every panel open, row by row.
    std::vector<MapCell> unreachablePanels;
};

BreachPanelReachability breachPanelReachability(const MapLevel& level, const LevelTerrain& terrain);

}  // namespace vxm
