#pragma once

#include "Platform/base/Geometry.h"

namespace vxm {

double squaredDistanceToSegment(Point point, Point start, Point end);

/// A circle that moves along a straight line.
struct SweptCircle {
    Point start;
    Point end;
    double radius = 0;

    Rect bounds() const;

    /// Touching counts, on every edge.
    bool intersects(const Rect& rect) const;
    /// A circle that already touches the obstacle may back out of it, but never move deeper or along it.
    bool isBlockedBy(const Rect& obstacle) const;
    /// A circle that starts across the border may only move back inwards. One too large for the area never stays in.
    bool staysWithin(const Rect& area) const;
};

}  // namespace vxm
