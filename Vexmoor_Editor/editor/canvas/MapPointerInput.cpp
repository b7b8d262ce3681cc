#include "Vexmoor_Editor/editor/canvas/MapPointerInput.h"

#include <cmath>
#include <cstdlib>

namespace vxm {
namespace {

using Mode = MapCanvasInteractionMode;

template <class Function, class... Arguments>
void call(const Function& function, Arguments&&... arguments)
{
    if (function)
        function(std::forward<Arguments>(arguments)...);
}

bool isStrokeMode(Mode mode)
{
    return mode == Mode::paint || mode == Mode::erase;
}

}  // namespace

void MapPointerInput::begin(Mode mode, std::optional<MapCell> cell, std::optional<MapCanvasStrokeKind> strokeKind)
{
    if (!cell)
        return;
    finish(false);
    activeMode_ = mode;
    lastCell_ = *cell;
    call(callbacks.onInteractionBegan, mode);
    switch (mode) {
    case Mode::paint:
    case Mode::erase: {
        strokeKind_ =
            strokeKind.value_or(mode == Mode::paint ? MapCanvasStrokeKind::paint : MapCanvasStrokeKind::erase);
        strokeCells_ = {*cell};
        strokeCellSet_ = {*cell};
        // A copy, since the callback may begin another interaction.
        const std::vector<MapCell> first = strokeCells_;
        return call(callbacks.onStrokeBegan, *strokeKind_, first);
    }
    case Mode::eyedropper: return call(callbacks.onEyedrop, *cell);
    case Mode::select: return call(callbacks.onSelect, *cell);
    case Mode::fill: return call(callbacks.onFill, *cell);
    case Mode::rectangle: rectangleAnchor_ = *cell; return call(callbacks.onRectanglePreview, *cell, *cell);
    }
}

void MapPointerInput::extend(std::optional<MapCell> cell)
{
    if (!activeMode_ || !cell)
        return;
    if (isStrokeMode(*activeMode_))
        return extendStroke(*cell);
    if (*activeMode_ == Mode::rectangle && rectangleAnchor_ && cell != lastCell_) {
        lastCell_ = *cell;
        call(callbacks.onRectanglePreview, *rectangleAnchor_, *cell);
    }
}

void MapPointerInput::extendStroke(MapCell cell)
{
    if (!strokeKind_ || cell == lastCell_)
        return;
    std::vector<MapCell> path = lastCell_ ? cellsOnLine(*lastCell_, cell) : std::vector{cell};
    if (lastCell_)
        path.erase(path.begin());
    std::vector<MapCell> added;
    for (const MapCell each : path) {
        if (strokeCellSet_.insert(each).second)
            added.push_back(each);
    }
    strokeCells_.insert(strokeCells_.end(), added.begin(), added.end());
    lastCell_ = cell;
    if (!added.empty())
        call(callbacks.onStrokeUpdated, *strokeKind_, added);
}

void MapPointerInput::finish(bool commit)
{
    if (!activeMode_)
        return;
    const Mode mode = *std::exchange(activeMode_, std::nullopt);
    const auto strokeKind = std::exchange(strokeKind_, std::nullopt);
    const std::vector<MapCell> cells = std::exchange(strokeCells_, {});
    strokeCellSet_.clear();
    const auto lastCell = std::exchange(lastCell_, std::nullopt);
    const auto anchor = std::exchange(rectangleAnchor_, std::nullopt);

    if (mode == Mode::rectangle) {
        if (commit && anchor && lastCell)
            call(callbacks.onRectangleCommit, *anchor, *lastCell);
        call(callbacks.onRectanglePreview, std::nullopt, std::nullopt);
    }
    if (strokeKind) {
        if (commit)
            call(callbacks.onStrokeCommitted, *strokeKind, cells);
        else
            call(callbacks.onStrokeCancelled);
    }
    call(callbacks.onInteractionEnded, mode);
}

void MapPointerInput::hover(std::optional<MapCell> cell)
{
    if (cell != hoveredCell_) {
        hoveredCell_ = cell;
        call(callbacks.onHover, cell);
    }
}

void MapPointerInput::setContextID(const std::optional<Uuid>& contextID)
{
    if (std::exchange(contextID_, contextID) != contextID)
        finish(false);
}

std::vector<MapCell> cellsOnLine(MapCell from, MapCell to)
{
    const Int dx = std::abs(to.x - from.x);
    const Int dy = -std::abs(to.y - from.y);
    const Int stepX = from.x < to.x ? 1 : -1;
    const Int stepY = from.y < to.y ? 1 : -1;
    Int error = dx + dy;
    std::vector<MapCell> cells;
    cells.reserve(static_cast<std::size_t>(std::max(dx, -dy)) + 1);
    for (MapCell cell = from;;) {
        cells.push_back(cell);
        if (cell == to)
            return cells;
        const Int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            cell.x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            cell.y += stepY;
        }
    }
}

std::optional<MapCell> cellAt(Point point, double cellSize, Int width, Int height)
{
    if (!(cellSize > 0) || !point.isFinite() || point.x < 0 || point.y < 0)
        return std::nullopt;
    const double column = std::floor(point.x / cellSize);
    const double row = std::floor(point.y / cellSize);
    if (column >= static_cast<double>(width) || row >= static_cast<double>(height))
        return std::nullopt;
    return MapCell{static_cast<Int>(column), static_cast<Int>(row)};
}

}  // namespace vxm
