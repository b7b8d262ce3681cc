#pragma once

#include <cmath>

namespace vxm {

/// Conversions from the manifest's cells to the game's points.
struct MapUnits {
    static constexpr double pointsPerCell = 16;

    static constexpr double points(double cells) { return cells * pointsPerCell; }
    /// A length in cells, rounded to the nearest whole point.
    static double roundedToPointGrid(double cells) { return std::round(points(cells)) / pointsPerCell; }
};

}  // namespace vxm
