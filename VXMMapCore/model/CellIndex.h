#pragma once

#include "VXMMapCore/model/MapCell.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace vxm {

/// Finds the positions in a list whose items lie on a cell, in constant time and for any coordinates.
class CellIndex {
public:
    static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

    explicit CellIndex(std::size_t expectedCount = 0);

    /// Records that the list's next position, counting from zero, lies on the cell.
    void append(MapCell cell);

    /// The lowest position on the cell, or `none`.
    std::size_t first(MapCell cell) const { return slots_[slotIndex(cell)].first; }
    /// The following position on the same cell, or `none`.
    std::size_t next(std::size_t position) const { return next_[position]; }
    bool contains(MapCell cell) const { return first(cell) != none; }

private:
    struct Slot {
        MapCell cell;
        std::size_t first = none;
        std::size_t last = none;
    };

    std::size_t slotIndex(MapCell cell) const;
    void grow();

    std::vector<Slot> slots_;
    std::vector<std::size_t> next_;
};

}  // namespace vxm
