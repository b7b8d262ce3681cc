#pragma once

#include "VXMMapCore/model/MapCell.h"

#include <array>
#include <optional>
#include <set>

namespace vxm {

/// A move from one cell to another.
struct CellStep {
    Int dx = 0;
    Int dy = 0;
};

/// To the left, to the right, up and down.
inline constexpr std::array<CellStep, 4> edgeSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

/// Nothing beyond the integer limits, where a cell from a file may lie.
constexpr std::optional<MapCell> neighbour(MapCell cell, CellStep step)
{
    const auto x = checkedAdd(cell.x, step.dx);
    const auto y = checkedAdd(cell.y, step.dy);
    return x && y ? std::optional(MapCell{*x, *y}) : std::nullopt;
}

/// Moves out the first cell, and every cell that is joined to it along edges. There must be a cell.
std::set<MapCell> takeConnectedGroup(std::set<MapCell>& cells);

/// Whether the cells are all joined along edges; true of none.
bool isOrthogonallyContiguous(std::set<MapCell> cells);

}  // namespace vxm
