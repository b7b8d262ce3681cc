#pragma once

#include "Platform/base/Numbers.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace vxm {

/// A cell of a level's grid: column `x` from the left, row `y` from the top. From a file, either can be any integer.
struct MapCell {
    Int x = 0;
    Int y = 0;

    /// The cell at a row-major index; `width` must not be zero.
    static MapCell fromIndex(Int index, Int width);
    /// The row-major index, which must be representable.
    Int index(Int width) const;

    static constexpr bool areInRowMajorOrder(MapCell first, MapCell second) { return first < second; }

    friend constexpr bool operator==(MapCell, MapCell) = default;
    /// Row-major, so that `std::set<MapCell>` and sorted lists run row by row.
    friend constexpr std::strong_ordering operator<=>(MapCell first, MapCell second)
    {
        return first.y != second.y ? first.y <=> second.y : first.x <=> second.x;
    }
};

}  // namespace vxm

template <>
struct std::hash<vxm::MapCell> {
    std::size_t operator()(vxm::MapCell cell) const noexcept
    {
        const std::uint64_t mixed = static_cast<std::uint64_t>(cell.x) * 0x9E3779B97F4A7C15U +
                                    static_cast<std::uint64_t>(cell.y) * 0xC2B2AE3D27D4EB4FU;
        return mixed ^ (mixed >> 32);
    }
};
