#include "VXMMapCore/geometry/CellMask.h"

namespace vxm {

namespace {

constexpr Int largestGrid = 512 * 512;

}  // namespace

CellMask::CellMask(const MapLevel& level)
{
    if (level.width < 1 || level.height < 1 || saturatingMultiply(level.width, level.height) > largestGrid)
        return;
    width_ = level.width;
    height_ = level.height;
    grid_.resize(static_cast<std::size_t>(width_ * height_));
}

std::set<MapCell> CellMask::cells() const
{
    std::set<MapCell> cells;
    for (Int position = 0; position < std::ssize(grid_); ++position) {
        if (grid_[position])
            cells.insert(cells.end(), MapCell::fromIndex(position, width_));
    }
    cells.insert(offGrid_.begin(), offGrid_.end());
    return cells;
}

}  // namespace vxm
