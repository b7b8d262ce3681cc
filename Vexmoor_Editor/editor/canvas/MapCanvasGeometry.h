#pragma once

#include "Vexmoor_Editor/editor/canvas/MapCanvasGestures.h"

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vxm {

/// Rounds to a pixel, within a range that sums of pixels cannot overflow: a level from a file may claim any size.
inline int toPixel(double value)
{
    constexpr double limit = 1 << 29;
    return static_cast<int>(std::lround(std::clamp(value, -limit, limit)));
}

/// Where a level's cells lie in a viewport, in device pixels. Cell edges fall on whole pixels, so that sprites tile
/// without seams at any zoom.
struct MapCanvasGeometry {
    /// The side of a cell in points.
    double cellSize = 32;
    /// Device pixels per point.
    double scale = 1;
    /// The top-left corner of cell (0, 0).
    QPoint origin;
    Int width = 0;
    Int height = 0;

    int edgeX(Int column) const { return origin.x() + edge(column); }
    int edgeY(Int row) const { return origin.y() + edge(row); }
    QRect cellRect(MapCell cell) const { return cellsRect({cell, cell}); }
    QRect cellsRect(const CellBounds& bounds) const
    {
        return QRect(QPoint(edgeX(bounds.min.x), edgeY(bounds.min.y)),
                     QPoint(edgeX(bounds.max.x + 1) - 1, edgeY(bounds.max.y + 1) - 1));
    }
    QRect levelRect() const { return QRect(QPoint(edgeX(0), edgeY(0)), QPoint(edgeX(width) - 1, edgeY(height) - 1)); }

    /// The cells that a device rectangle touches, within the level; none when it touches none.
    std::optional<CellBounds> cellsIn(const QRect& area) const;
    /// The cell under a point given in device pixels.
    std::optional<MapCell> cellAt(QPointF devicePoint) const;

private:
    int edge(Int index) const { return toPixel(static_cast<double>(index) * cellSize * scale); }
};

}  // namespace vxm
