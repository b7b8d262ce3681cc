#pragma once

#include "VXMMapCore/model/MapLevel.h"

#include <cstdint>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vxm {

/// A set of any cells that keeps those of one level on a byte grid, unless the level is far too large for one.
class CellMask {
public:
    explicit CellMask(const MapLevel& level);

    bool contains(MapCell cell) const { return isOnGrid(cell) ? grid_[index(cell)] != 0 : offGrid_.contains(cell); }

    /// False when the cell was there already.
    bool insert(MapCell cell)
    {
        return isOnGrid(cell) ? std::exchange(grid_[index(cell)], 1) == 0 : offGrid_.insert(cell).second;
    }

    std::set<MapCell> cells() const;

private:
    bool isOnGrid(MapCell cell) const { return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_; }
    std::size_t index(MapCell cell) const { return static_cast<std::size_t>(cell.y * width_ + cell.x); }

    Int width_ = 0;
    Int height_ = 0;
    std::vector<std::uint8_t> grid_;
    std::unordered_set<MapCell> offGrid_;
};

}  // namespace vxm
