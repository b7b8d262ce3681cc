#pragma once

#include "Platform/base/Geometry.h"
#include "VXMMapCore/geometry/MapGrid.h"

#include <optional>

namespace vxm {

/// How long an enemy has kept within a cell of one spot. The one measure of being held in one place, for every rule
/// that asks it: the patrol's choice of a way out, the give-up of a goal or of a chaser's spot, and the watchdog. An
/// enemy that rocks to and fro, recentring and turning, stays within it as surely as one that stands.
struct EnemyCellHold {
    std::optional<Point> spot;
    double since = 0;

    /// Whether the position lies within a cell of the spot.
    bool contains(Point position) const { return spot && distance(position, *spot) < MapGrid::tileLength; }
    /// Notes where the enemy stands: once a cell from the spot, it has moved on, and its hold starts there afresh.
    void observe(Point position, double now)
    {
        if (!contains(position))
            restart(position, now);
    }
    void restart(Point position, double now)
    {
        spot = position;
        since = now;
    }
    /// Zero before anything was observed.
    double heldFor(double now) const { return spot ? now - since : 0; }

    bool operator==(const EnemyCellHold&) const = default;
};

}  // namespace vxm
