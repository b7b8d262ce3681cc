#pragma once

#include "Platform/base/Geometry.h"
#include "Platform/base/Uuid.h"
#include "VXMMapCore/model/MapCell.h"
#include "Vexmoor_Editor/editor/document/MapCanvasInteractionMode.h"

#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

namespace vxm {

/// What a stroke of the pointer does to the cells it crosses.
enum class MapCanvasStrokeKind { paint, erase, universalErase };

/// Everything the pointer does on a level, as cells. Each may be left empty.
struct MapPointerInputCallbacks {
    std::function<void(MapCell)> onEyedrop;
    std::function<void(MapCell)> onSelect;
    std::function<void(MapCell)> onFill;
    /// (cell, cell) when a rectangle begins, (anchor, cell) as its far corner moves, and (none, none) when it ends.
    std::function<void(std::optional<MapCell>, std::optional<MapCell>)> onRectanglePreview;
    /// The anchor, then the last cell reached.
    std::function<void(MapCell, MapCell)> onRectangleCommit;
    /// The first cell.
    std::function<void(MapCanvasStrokeKind, const std::vector<MapCell>&)> onStrokeBegan;
    /// Only the cells that this sample added, in order.
    std::function<void(MapCanvasStrokeKind, const std::vector<MapCell>&)> onStrokeUpdated;
    /// All cells, each once, in the order first reached.
    std::function<void(MapCanvasStrokeKind, const std::vector<MapCell>&)> onStrokeCommitted;
    std::function<void()> onStrokeCancelled;
    std::function<void(std::optional<MapCell>)> onHover;
    /// Comes before the mode's own first callback.
    std::function<void(MapCanvasInteractionMode)> onInteractionBegan;
    /// Comes last, after the commit or the cancellation, with the mode that was active.
    std::function<void(MapCanvasInteractionMode)> onInteractionEnded;
};

/// The interaction of the pointer with a level's grid, given the cells that presses and drags land on: strokes as
/// connected runs of cells, rectangles between an anchor and a far corner, single clicks, and the hovered cell.
///
/// Its state is reset before its callbacks run, so that a callback may safely start or end another interaction.
class MapPointerInput {
public:
    MapPointerInputCallbacks callbacks;

    bool isActive() const { return activeMode_.has_value(); }
    const std::optional<MapCanvasInteractionMode>& activeMode() const { return activeMode_; }
    const std::vector<MapCell>& strokeCells() const { return strokeCells_; }
    const std::optional<MapCell>& hoveredCell() const { return hoveredCell_; }

    /// A press on `cell`. A press on no cell begins nothing, and leaves a running interaction alone. `strokeKind`
    /// replaces the stroke kind of `paint` and `erase`.
    void begin(MapCanvasInteractionMode mode, std::optional<MapCell> cell,
               std::optional<MapCanvasStrokeKind> strokeKind = std::nullopt);
    /// A drag sample; one on no cell is passed over, so that the stroke later goes on from its last cell.
    void extend(std::optional<MapCell> cell);
    /// Commits or cancels the running interaction, if there is one.
    void finish(bool commit);

    /// Reports the cell only when it differs from the last one reported.
    void hover(std::optional<MapCell> cell);

    /// A change of the editing context cancels the running interaction; the same one again does not.
    void setContextID(const std::optional<Uuid>& contextID);

private:
    void extendStroke(MapCell cell);

    std::optional<MapCanvasInteractionMode> activeMode_;
    std::optional<MapCanvasStrokeKind> strokeKind_;
    std::vector<MapCell> strokeCells_;
    std::unordered_set<MapCell> strokeCellSet_;
    std::optional<MapCell> lastCell_;
    std::optional<MapCell> rectangleAnchor_;
    std::optional<MapCell> hoveredCell_;
    std::optional<Uuid> contextID_;
};

/// The cells of the straight line between two cells, both included; consecutive cells touch at an edge or a corner.
std::vector<MapCell> cellsOnLine(MapCell from, MapCell to);

/// The cell under a point of the level, measured from the top-left corner of cell (0, 0); none outside the level or
/// for a cell size that is not positive.
std::optional<MapCell> cellAt(Point point, double cellSize, Int width, Int height);

}  // namespace vxm
