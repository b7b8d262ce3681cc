#include "Vexmoor_Editor/editor/canvas/MapCanvasGeometry.h"

#include <algorithm>

namespace vxm {

std::optional<CellBounds> MapCanvasGeometry::cellsIn(const QRect& area) const
{
    const QRect touched = area.intersected(levelRect());
    if (touched.isEmpty())
        return std::nullopt;
    const double side = cellSize * scale;
    // A pixel either side, since the edges are rounded.
    const auto index = [&](int pixel, int start, Int count) {
        return std::clamp<Int>(static_cast<Int>(std::floor((pixel - start) / side)), 0, count - 1);
    };
    return CellBounds{{index(touched.left() - 1, origin.x(), width), index(touched.top() - 1, origin.y(), height)},
                      {index(touched.right() + 1, origin.x(), width), index(touched.bottom() + 1, origin.y(), height)}};
}

std::optional<MapCell> MapCanvasGeometry::cellAt(QPointF devicePoint) const
{
    const QPointF offset = (devicePoint - QPointF(origin)) / scale;
    return vxm::cellAt({offset.x(), offset.y()}, cellSize, width, height);
}

}  // namespace vxm
