#pragma once

#include "Vexmoor_Editor/editor/canvas/MapPointerInput.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include <functional>
#include <optional>
#include <set>

namespace vxm {

/// A rectangle of cells, both corners included.
struct CellBounds {
    MapCell min;
    MapCell max;

    static CellBounds between(MapCell a, MapCell b);
    /// The cells must not be empty.
    static CellBounds around(std::span<const MapCell> cells);
    CellBounds united(const CellBounds& other) const
    {
        return between(between(min, other.min).min, between(max, other.max).max);
    }
    bool contains(MapCell cell) const
    {
        return cell.x >= min.x && cell.x <= max.x && cell.y >= min.y && cell.y <= max.y;
    }

    bool operator==(const CellBounds&) const = default;
};

/// Every cell of the rectangle between two corners, in either order.
std::set<MapCell> cellsInRectangle(MapCell a, MapCell b);

/// What the canvas draws of the gesture under way.
struct MapCanvasPreview {
    std::optional<MapCell> rectangleStart;
    std::optional<MapCell> rectangleEnd;
    std::set<MapCell> strokeCells;
    std::optional<MapCanvasStrokeKind> strokeKind;
    /// The trigger enemy being dragged, and the cell it was last dragged to.
    std::optional<TriggerSpawnHandle> spawnDrag;
    std::optional<MapCell> spawnDragCell;
};

/// Turns what the pointer does on a level into the window's edits, or, while triggers are being edited, into the
/// trigger editor's gestures. It edits nothing itself.
///
/// Each edit names its own undo step after the gesture, and only when it has made one: a cancelled, refused or empty
/// gesture leaves the step before it as it was.
class MapCanvasGestures {
public:
    /// Runs a user's action; the canvas settles the window afterwards.
    using Run = std::function<void(const std::function<void()>&)>;

    MapCanvasGestures(Workspace& workspace, Run run);

    /// Taken anew at each refresh; a gesture's callbacks go to the presentation of the time.
    void setPresentation(std::optional<TriggerCanvasPresentation> presentation);
    const std::optional<TriggerCanvasPresentation>& presentation() const { return presentation_; }

    /// The mode that a press starts: with a presentation, its tool on the activation area and otherwise selection.
    MapCanvasInteractionMode effectiveInteractionMode() const;
    /// The secondary button's erase never reaches the trigger editor.
    bool allowsUniversalErase() const { return !presentation_; }

    const MapCanvasPreview& preview() const { return preview_; }
    /// Called with the cells whose preview has changed, so that only they are drawn again.
    std::function<void(const CellBounds&)> previewChanged;

    /// Wires a pointer input to the handlers below.
    void connect(MapPointerInput& input);

    void select(MapCell cell);
    void eyedrop(MapCell cell);
    void fill(MapCell cell);
    void rectanglePreview(std::optional<MapCell> start, std::optional<MapCell> end);
    void rectangleCommit(MapCell start, MapCell end);
    void strokeBegan(MapCanvasStrokeKind kind, const std::vector<MapCell>& cells);
    void strokeUpdated(MapCanvasStrokeKind kind, const std::vector<MapCell>& cells);
    void strokeCommitted(MapCanvasStrokeKind kind, const std::vector<MapCell>& cells);
    void strokeCancelled();
    void hover(std::optional<MapCell> cell);
    /// A mode's key; nothing unless the mode is on offer.
    void selectInteractionMode(MapCanvasInteractionMode mode);
    void escape();

    // Dragging a trigger's enemy, which only its pane of enemies allows.
    /// The topmost enemy on the cell that may be dragged now.
    std::optional<TriggerCanvasSpawn> draggableSpawn(MapCell cell) const;
    /// Each sample of a drag that began on the enemy's marker, the press included; the first begins its move, and
    /// one outside the level changes nothing.
    void dragSpawn(const TriggerCanvasSpawn& spawn, std::optional<MapCell> cell);
    /// Moves the enemy to the last cell it was dragged to, or drops the move without one.
    void endSpawnDrag();
    void cancelSpawnDrag();

    /// Drops the previews and the drag of a context that has ended.
    void clearTransientState();

private:
    /// The trigger whose region a stroke of this kind draws, if any.
    const TriggerCanvasPresentation* regionPresentation(MapCanvasStrokeKind kind) const;
    void clearStrokePreview();
    void changed(const CellBounds& bounds);

    Workspace& workspace_;
    Run run_;
    std::optional<TriggerCanvasPresentation> presentation_;
    MapCanvasPreview preview_;
    bool triggerRectangleActive_ = false;
};

}  // namespace vxm
