#include "Vexmoor_Editor/editor/canvas/MapCanvas.h"

#include "Vexmoor_Editor/editor/canvas/MapCanvasZoomControls.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/CanvasActions.h"
#include "Vexmoor_Editor/editor/workspace/TriggerActions.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace vxm {
namespace {

using Mode = MapCanvasInteractionMode;

constexpr int zoomControlsInset = 12;

std::optional<Mode> modeForKey(int key)
{
    for (const Mode mode : allCases<Mode>()) {
        if (key == Qt::Key_A + (shortcutKey(mode) - 'a'))
            return mode;
    }
    return std::nullopt;
}

/// Caps Lock and the keypad do not count; Shift, Control, Alt and Meta do.
bool hasNoModifiers(const QKeyEvent& event)
{
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

MapCanvasView::MapCanvasView(Workspace& workspace, const Uuid& levelID, QWidget* parent)
    : QAbstractScrollArea(parent),
      workspace_(workspace),
      levelID_(levelID),
      gestures_(workspace, [this](const std::function<void()>& action) { run(action); })
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName("Level Canvas");
    viewport()->setMouseTracking(true);
    // The secondary button erases.
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);

    gestures_.connect(input_);
    gestures_.previewChanged = [this](const CellBounds& cells) { repaintCells(cells); };
    hover_ = workspace.hoverChanged.observe([this] {
        const auto hovered = workspace_.hoveredCell();
        for (const auto& cell : {paintedHover_, hovered, workspace_.canvas.selectedCell}) {
            if (cell)
                repaintCells({*cell, *cell});
        }
        paintedHover_ = hovered;
    });
    refresh();
}

MapCanvasView::~MapCanvasView()
{
    // The window may be going away, so whatever this ends runs at once rather than as a user's action.
    isDismantling_ = true;
    hover_.reset();
    input_.finish(false);
    if (draggedSpawn_)
        gestures_.cancelSpawnDrag();
    input_.hover(std::nullopt);
}

const MapLevel* MapCanvasView::level() const
{
    return workspace_.document().level(levelID_);
}

void MapCanvasView::run(const std::function<void()>& action)
{
    if (isDismantling_)
        action();
    else
        ui::perform(this, action);
}

MapCanvasGeometry MapCanvasView::canvasGeometry() const
{
    const MapLevel* shown = level();
    const double scale = devicePixelRatioF();
    MapCanvasGeometry geometry{.cellSize = cellSize_, .scale = scale};
    if (!shown)
        return geometry;
    geometry.width = shown->width;
    geometry.height = shown->height;
    const QSize room = visibleSize();
    const auto start = [&](Int cells, int extent, int offset, int after) {
        const double length = static_cast<double>(cells) * cellSize_;
        // A level smaller than the view sits in its middle, or as near it as leaves the room after it.
        const double points = length + padding + after <= extent
                                  ? std::min((extent - length) / 2, extent - after - length)
                                  : padding - offset;
        return toPixel(points * scale);
    };
    geometry.origin = QPoint(start(shown->width, room.width(), horizontalScrollBar()->value(), padding),
                             start(shown->height, room.height(), verticalScrollBar()->value(), roomBelow()));
    return geometry;
}

QPoint MapCanvasView::cellCentre(MapCell cell) const
{
    const QRect rect = canvasGeometry().cellRect(cell);
    return (QPointF(rect.topLeft()) / devicePixelRatioF() + QPointF(cellSize_, cellSize_) / 2).toPoint();
}

QPoint MapCanvasView::scrollOffset() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void MapCanvasView::setFloatingBelow(int points)
{
    if (std::exchange(floatingBelow_, points) == points)
        return;
    layoutContent(std::nullopt);
    viewport()->update();
}

int MapCanvasView::roomBelow() const
{
    return std::max(padding, floatingBelow_);
}

void MapCanvasView::settle()
{
    const auto& request = workspace_.canvas.revealRequest;
    if (!request || request->levelID != levelID_ || request->id == handledRevealID_)
        return;
    handledRevealID_ = request->id;
    // The selected cell's highlight is what marks the revealed one; another cell has nothing to show.
    if (workspace_.canvas.selectedCell == request->cell)
        pendingReveal_ = request->cell;
    actions::handleRevealHandled(workspace_, request->id);
}

void MapCanvasView::refresh()
{
    const MapLevel* shown = level();
    if (!shown) {
        scene_.reset();
        viewport()->update();
        return;
    }
    const VexmoorMapDocument& document = workspace_.document();
    if (!scene_ || !scene_->isCurrent(document, *shown))
        scene_.emplace(document, *shown);

    auto presentation = actions::triggerPresentation(workspace_);
    const auto context = presentation ? std::optional(presentation->contextID) : std::nullopt;
    if (context != presentedContext_) {
        // Cancelled with the callbacks of the context that ends.
        input_.setContextID(context);
        gestures_.clearTransientState();
        presentedContext_ = context;
    }
    gestures_.setPresentation(std::move(presentation));
    overview_ = actions::triggerOverview(workspace_);

    const double cellSize = workspace_.canvas.zoom.cellSize();
    std::optional<QPointF> anchor;
    if (cellSize != cellSize_ && cellSize_ > 0) {
        // Zooming keeps the middle of the view where it was.
        const MapCanvasGeometry before = canvasGeometry();
        const QPointF middle = QPointF(visibleSize().width(), visibleSize().height()) * before.scale / 2;
        anchor = (middle - QPointF(before.origin)) / (before.cellSize * before.scale);
    }
    cellSize_ = cellSize;
    layoutContent(anchor);
    installZoomActions();
    viewport()->update();
}

void MapCanvasView::layoutContent(std::optional<QPointF> anchorCell)
{
    const MapLevel* shown = level();
    if (!shown)
        return;
    const QSize room = visibleSize();
    const auto extent = [&](Int cells, int after) {
        return toPixel(std::ceil(static_cast<double>(cells) * cellSize_)) + padding + after;
    };
    const auto arrange = [&](QScrollBar* bar, Int cells, int after, int length, std::optional<double> anchor) {
        bar->setRange(0, std::max(0, extent(cells, after) - length));
        bar->setPageStep(std::max(1, length));
        bar->setSingleStep(std::max(1, static_cast<int>(cellSize_)));
        if (anchor)
            bar->setValue(toPixel(padding + *anchor * cellSize_ - length / 2.0));
    };
    arrange(horizontalScrollBar(), shown->width, padding, room.width(),
            anchorCell ? std::optional(anchorCell->x()) : std::nullopt);
    arrange(verticalScrollBar(), shown->height, roomBelow(), room.height(),
            anchorCell ? std::optional(anchorCell->y()) : std::nullopt);
    restoreOrReveal();
}

void MapCanvasView::restoreOrReveal()
{
    if (visibleSize().isEmpty() || !isVisible())
        return;
    if (!hasRestoredOffset_) {
        const auto& offsets = workspace_.canvas.viewports.offsets;
        if (const auto stored = offsets.find(levelID_); stored != offsets.end()) {
            // A copy, since scrolling writes the entry.
            const Point offset = stored->second;
            horizontalScrollBar()->setValue(toPixel(offset.x));
            verticalScrollBar()->setValue(toPixel(offset.y));
        }
        hasRestoredOffset_ = true;
    }
    if (const auto cell = std::exchange(pendingReveal_, std::nullopt)) {
        const QSize room = visibleSize();
        horizontalScrollBar()->setValue(toPixel(padding + (cell->x + 0.5) * cellSize_ - room.width() / 2.0));
        verticalScrollBar()->setValue(toPixel(padding + (cell->y + 0.5) * cellSize_ - room.height() / 2.0));
    }
}

void MapCanvasView::installZoomActions()
{
    MapCanvasZoomActions& zoomActions = workspace_.canvas.zoomActions;
    CanvasZoom& zoom = workspace_.canvas.zoom;
    zoomActions.zoomInAction = [&zoom] { zoom.zoomIn(); };
    zoomActions.zoomOutAction = [&zoom] { zoom.zoomOut(); };
    zoomActions.actualSizeAction = [&zoom] { zoom.resetZoom(); };
    // The size of the view when the actions were installed, which each layout renews.
    zoomActions.zoomToFitAction = [&workspace = workspace_, levelID = levelID_, room = visibleSize()] {
        if (const MapLevel* shown = workspace.document().level(levelID))
            workspace.canvas.zoom.zoomToFit(*shown,
                                            {static_cast<double>(room.width()), static_cast<double>(room.height())});
    };
}

void MapCanvasView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    layoutContent(std::nullopt);
    installZoomActions();
}

void MapCanvasView::scrollContentsBy(int, int)
{
    if (hasRestoredOffset_) {
        const QPoint offset = scrollOffset();
        workspace_.canvas.viewports.offsets[levelID_] = {static_cast<double>(offset.x()),
                                                         static_cast<double>(offset.y())};
    }
    // The level moves under a pointer that stands still.
    if (viewport()->underMouse())
        updateHover(viewport()->mapFromGlobal(QCursor::pos()));
    viewport()->update();
}

void MapCanvasView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    const double scale = devicePixelRatioF();
    const MapCanvasGeometry geometry = canvasGeometry();
    // Around the level only, which paints its own cells.
    const QRectF level = scene_ ? QRectF(geometry.levelRect()) : QRectF();
    const QRegion surround =
        QRegion(exposed) - QRectF(level.topLeft() / scale, level.size() / scale).toAlignedRect().adjusted(1, 1, -1, -1);
    for (const QRect& part : surround)
        painter.fillRect(part, ui::color(ui::Surface::canvas));
    if (!scene_)
        return;
    painter.scale(1 / scale, 1 / scale);
    const QRect area(QPoint(static_cast<int>(std::floor(exposed.left() * scale)),
                            static_cast<int>(std::floor(exposed.top() * scale))),
                     QPoint(static_cast<int>(std::ceil((exposed.right() + 1) * scale)) - 1,
                            static_cast<int>(std::ceil((exposed.bottom() + 1) * scale)) - 1));
    const CanvasState& canvas = workspace_.canvas;
    const MapCanvasLayers layers{.showGrid = canvas.showGrid,
                                 .showEntities = canvas.showEntities,
                                 .showCollisions = canvas.showCollisions,
                                 .showBreachPanels = canvas.showBreachPanels,
                                 .selectedCell = canvas.selectedCell,
                                 .hoveredCell = workspace_.hoveredCell(),
                                 .overview = overview_ ? &*overview_ : nullptr,
                                 .presentation = gestures_.presentation() ? &*gestures_.presentation() : nullptr,
                                 .preview = &gestures_.preview()};
    painter_.paint(painter, *scene_, geometry, layers, area);

    if (ui::showsKeyboardFocus(*this)) {
        painter.resetTransform();
        painter.setRenderHint(QPainter::Antialiasing);
        ui::paintFocusRing(painter, QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
    }
}

void MapCanvasView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void MapCanvasView::repaintCells(const CellBounds& cells)
{
    const double scale = devicePixelRatioF();
    const QRectF rect = QRectF(canvasGeometry().cellsRect(cells));
    // Lines on the cells' edges reach a little beyond them.
    viewport()->update(QRectF(rect.topLeft() / scale, rect.size() / scale).toAlignedRect().adjusted(-2, -2, 2, 2));
}

std::optional<MapCell> MapCanvasView::cellAt(QPointF position) const
{
    return canvasGeometry().cellAt(position * devicePixelRatioF());
}

void MapCanvasView::updateHover(QPointF position)
{
    const auto cell = cellAt(position);
    pointerOverLevel_ = cell.has_value();
    input_.hover(cell);
    updateCursor();
}

void MapCanvasView::updateCursor()
{
    const Qt::CursorShape shape = isPanning_          ? Qt::ClosedHandCursor
                                  : spacebarIsDown_   ? Qt::OpenHandCursor
                                  : pointerOverLevel_ ? Qt::CrossCursor
                                                      : Qt::ArrowCursor;
    if (viewport()->cursor().shape() != shape)
        viewport()->setCursor(shape);
}

void MapCanvasView::startPan(QPointF globalPosition)
{
    isPanning_ = true;
    panStartLocation_ = globalPosition;
    panStartOffset_ = scrollOffset();
    updateCursor();
}

void MapCanvasView::endPan()
{
    isPanning_ = false;
    updateCursor();
}

bool MapCanvasView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture)
            run([&] { workspace_.canvas.zoom.handleMagnify(gesture->value()); });
        else if (gesture->gestureType() == Qt::SmartZoomNativeGesture)
            run(workspace_.canvas.zoomActions.zoomToFitAction);
        return true;
    }
    if (event->type() == QEvent::Leave) {
        pointerOverLevel_ = false;
        input_.hover(std::nullopt);
        updateCursor();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void MapCanvasView::mousePressEvent(QMouseEvent* event)
{
    const QPointF position = event->position();
    switch (event->button()) {
    case Qt::LeftButton: {
        setFocus(Qt::MouseFocusReason);
        updateHover(position);
        if (spacebarIsDown_) {
            input_.finish(false);
            return startPan(event->globalPosition());
        }
        const auto cell = cellAt(position);
        if (const auto spawn = cell ? gestures_.draggableSpawn(*cell) : std::nullopt) {
            draggedSpawn_ = spawn;
            return gestures_.dragSpawn(*spawn, cell);
        }
        return input_.begin(gestures_.effectiveInteractionMode(), cell);
    }
    case Qt::RightButton:
        if (!gestures_.allowsUniversalErase())
            return;
        setFocus(Qt::MouseFocusReason);
        updateHover(position);
        return input_.begin(Mode::erase, cellAt(position), MapCanvasStrokeKind::universalErase);
    case Qt::MiddleButton:
        setFocus(Qt::MouseFocusReason);
        input_.finish(false);
        return startPan(event->globalPosition());
    default: return QAbstractScrollArea::mousePressEvent(event);
    }
}

void MapCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF position = event->position();
    if (isPanning_) {
        // Measured on the screen, which does not move with the content.
        const QPointF travel = panStartLocation_ - event->globalPosition();
        horizontalScrollBar()->setValue(panStartOffset_.x() + static_cast<int>(std::lround(travel.x())));
        verticalScrollBar()->setValue(panStartOffset_.y() + static_cast<int>(std::lround(travel.y())));
    } else if (draggedSpawn_) {
        gestures_.dragSpawn(*draggedSpawn_, cellAt(position));
    } else if (event->buttons() & (Qt::LeftButton | Qt::RightButton)) {
        input_.extend(cellAt(position));
    }
    updateHover(position);
}

void MapCanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF position = event->position();
    switch (event->button()) {
    case Qt::LeftButton:
        if (isPanning_) {
            endPan();
        } else if (std::exchange(draggedSpawn_, std::nullopt)) {
            gestures_.endSpawnDrag();
        } else {
            input_.extend(cellAt(position));
            input_.finish(true);
        }
        break;
    case Qt::RightButton:
        input_.extend(cellAt(position));
        input_.finish(true);
        break;
    case Qt::MiddleButton:
        if (isPanning_)
            endPan();
        break;
    default: return QAbstractScrollArea::mouseReleaseEvent(event);
    }
    updateHover(position);
}

void MapCanvasView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        if (input_.isActive())
            input_.finish(false);
        else if (isPanning_)
            endPan();
        else
            gestures_.escape();
        return event->accept();
    }
    if (key == Qt::Key_Space) {
        if (!event->isAutoRepeat()) {
            spacebarIsDown_ = true;
            updateCursor();
        }
        return event->accept();
    }
    if (const auto mode = modeForKey(key); mode && hasNoModifiers(*event)) {
        gestures_.selectInteractionMode(*mode);
        return event->accept();
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void MapCanvasView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space)
        return QAbstractScrollArea::keyReleaseEvent(event);
    if (!event->isAutoRepeat()) {
        spacebarIsDown_ = false;
        updateCursor();
    }
    event->accept();
}

void MapCanvasView::focusOutEvent(QFocusEvent* event)
{
    spacebarIsDown_ = false;
    isPanning_ = false;
    input_.finish(false);
    updateCursor();
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

MapCanvas::MapCanvas(Workspace& workspace, QWidget* parent) : Page(workspace, parent)
{
    view_ = new MapCanvasView(workspace, workspace.selectedLevelID().value_or(Uuid{}), this);
    ui::setContent(this, view_);
    setFocusProxy(view_);

    CanvasZoom& zoom = workspace.canvas.zoom;
    zoomControls_ = zoomControls({.zoomScale = [&zoom] { return zoom.zoomScale(); },
                                  .zoomIn = [&zoom] { zoom.zoomIn(); },
                                  .zoomOut = [&zoom] { zoom.zoomOut(); },
                                  .actualSize = [&zoom] { zoom.resetZoom(); },
                                  .zoomToFit = [&workspace] { workspace.canvas.zoomActions.zoomToFitAction(); }});
    zoomControls_->setParent(this);
    zoomControls_->raise();
    // The view can be laid out after the canvas, as when it is first shown.
    view_->installEventFilter(this);
}

void MapCanvas::settle()
{
    view_->settle();
}

void MapCanvas::refresh()
{
    view_->refresh();
    placeZoomControls();
}

bool MapCanvas::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        placeZoomControls();
    return Page::eventFilter(watched, event);
}

void MapCanvas::placeZoomControls()
{
    const QSize size = zoomControls_->sizeHint();
    // The whole scroll area, so that scroll bars that come and go with the zoom do not move the strip. Its inset keeps
    // it clear of them.
    const QRect room = view_->contentsRect().translated(view_->pos());
    zoomControls_->setGeometry(QRect(
        room.bottomRight() - QPoint(size.width(), size.height()) - QPoint(zoomControlsInset - 1, zoomControlsInset - 1),
        size));
    // The strip, its inset below it and as much clear above it.
    view_->setFloatingBelow(size.height() + 2 * zoomControlsInset);
}

}  // namespace vxm
