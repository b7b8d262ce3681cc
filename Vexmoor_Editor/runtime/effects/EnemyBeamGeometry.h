#pragma once

#include "Platform/base/Geometry.h"

namespace vxm {

/// Where the beam that brings an enemy down from the top of the view may draw.
struct EnemyBeamGeometry {
    /// All values must be finite, and all sizes positive.
    EnemyBeamGeometry(Point destination, Rect viewport, Size targetSize, Size gridSize, double rotation);

    /// The centre of the cell on which the enemy will stand.
    Point destination;
    /// The visible world when the arrival began.
    Rect viewport;
    Size targetSize;
    /// The columns and rows of the sprite's pixels.
    Size gridSize;
    double rotation;
    /// What the beam's node covers.
    Rect proxyBounds;
    /// Rows start to fall from between this height and `maximumStagger` below it.
    double sourceY = 0;
    double maximumStagger = 0;

    bool operator==(const EnemyBeamGeometry&) const = default;
};

}  // namespace vxm
