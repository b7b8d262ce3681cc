#pragma once

#include "Vexmoor_Editor/editor/canvas/MapCanvasGestures.h"
#include "Vexmoor_Editor/editor/canvas/MapCanvasPainter.h"
#include "Vexmoor_Editor/editor/canvas/MapPointerInput.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

#include <QAbstractScrollArea>

#include <memory>
#include <optional>

namespace vxm {

/// A level drawn cell by cell in a scrolling viewport, which turns the mouse and keys into the window's edits.
///
/// It paints only what is in sight, derives what it draws once for each state of the level, and, while the pointer
/// merely moves, repaints only the cells whose highlight changes.
class MapCanvasView : public QAbstractScrollArea {
public:
    /// The room around the level, in points.
    static constexpr int padding = 16;

    MapCanvasView(Workspace& workspace, const Uuid& levelID, QWidget* parent = nullptr);
    ~MapCanvasView() override;

    /// Follows the workspace after it has settled.
    void refresh();
    /// Takes up a request to reveal a cell of this level.
    void settle();

    const Uuid& levelID() const { return levelID_; }
    /// Null while the level does not exist.
    const MapCanvasScene* scene() const { return scene_ ? &*scene_ : nullptr; }
    MapCanvasGeometry canvasGeometry() const;
    const MapCanvasGestures& gestures() const { return gestures_; }
    /// The area that shows the level, in points.
    QSize visibleSize() const { return viewport()->size(); }
    /// The centre of a cell in the viewport's coordinates.
    QPoint cellCentre(MapCell cell) const;
    /// Where the level is scrolled to, in points.
    QPoint scrollOffset() const;
    /// Leaves this much room below the level, in points, for a control that floats over the foot of the view, so that
    /// scrolling brings every cell clear of it.
    void setFloatingBelow(int points);

private:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    const MapLevel* level() const;
    void run(const std::function<void()>& action);
    std::optional<MapCell> cellAt(QPointF position) const;
    void updateHover(QPointF position);
    void updateCursor();
    void repaintCells(const CellBounds& cells);
    void layoutContent(std::optional<QPointF> anchorCell);
    /// Below the level: the padding, or the room that a floating control needs.
    int roomBelow() const;
    void installZoomActions();
    void startPan(QPointF globalPosition);
    void endPan();
    void restoreOrReveal();

    Workspace& workspace_;
    Uuid levelID_;
    MapPointerInput input_;
    MapCanvasGestures gestures_;
    MapCanvasPainter painter_;
    std::optional<MapCanvasScene> scene_;
    std::optional<TriggerCanvasOverview> overview_;
    std::optional<Uuid> presentedContext_;
    double cellSize_ = 0;
    int floatingBelow_ = 0;
    std::optional<MapCell> paintedHover_;
    Subscription hover_;

    bool spacebarIsDown_ = false;
    bool isPanning_ = false;
    QPointF panStartLocation_;
    QPoint panStartOffset_;
    bool pointerOverLevel_ = false;
    /// A trigger's enemy whose marker the pointer went down on.
    std::optional<TriggerCanvasSpawn> draggedSpawn_;

    /// Until the viewport has its size, the stored offset, or the cell to reveal, waits.
    bool hasRestoredOffset_ = false;
    std::optional<MapCell> pendingReveal_;
    std::optional<Uuid> handledRevealID_;
    bool isDismantling_ = false;
};

/// The page of the level on the canvas, with its zoom controls.
class MapCanvas : public Page {
public:
    MapCanvas(Workspace& workspace, QWidget* parent);

    MapCanvasView& view() const { return *view_; }

private:
    void settle() override;
    void refresh() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// In the corner of the view's scroll area, clear of its scroll bars.
    void placeZoomControls();

    MapCanvasView* view_;
    QWidget* zoomControls_;
};

}  // namespace vxm
