#include "Vexmoor_Editor/editor/canvas/MapCanvasGestures.h"

#include "Vexmoor_Editor/editor/workspace/CanvasActions.h"

#include <algorithm>
#include <ranges>

namespace vxm {
namespace {

using Mode = MapCanvasInteractionMode;

TriggerRegionGestureKind regionKind(MapCanvasStrokeKind kind)
{
    return kind == MapCanvasStrokeKind::paint ? TriggerRegionGestureKind::paint : TriggerRegionGestureKind::erase;
}

}  // namespace

CellBounds CellBounds::between(MapCell a, MapCell b)
{
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

CellBounds CellBounds::around(std::span<const MapCell> cells)
{
    CellBounds bounds{cells.front(), cells.front()};
    for (const MapCell cell : cells)
        bounds = bounds.united({cell, cell});
    return bounds;
}

std::set<MapCell> cellsInRectangle(MapCell a, MapCell b)
{
    const CellBounds bounds = CellBounds::between(a, b);
    std::set<MapCell> cells;
    for (Int y = bounds.min.y; y <= bounds.max.y; ++y) {
        for (Int x = bounds.min.x; x <= bounds.max.x; ++x)
            cells.insert(cells.end(), {x, y});
    }
    return cells;
}

MapCanvasGestures::MapCanvasGestures(Workspace& workspace, Run run) : workspace_(workspace), run_(std::move(run)) {}

void MapCanvasGestures::setPresentation(std::optional<TriggerCanvasPresentation> presentation)
{
    presentation_ = std::move(presentation);
}

MapCanvasInteractionMode MapCanvasGestures::effectiveInteractionMode() const
{
    if (!presentation_)
        return actions::canvasInteractionMode(workspace_);
    return presentation_->pane == TriggerWorkspacePane::activationArea ? actions::interactionMode(presentation_->tool)
                                                                       : Mode::select;
}

void MapCanvasGestures::connect(MapPointerInput& input)
{
    MapPointerInputCallbacks& callbacks = input.callbacks;
    callbacks.onEyedrop = [this](MapCell cell) { eyedrop(cell); };
    callbacks.onSelect = [this](MapCell cell) { select(cell); };
    callbacks.onFill = [this](MapCell cell) { fill(cell); };
    callbacks.onRectanglePreview = [this](auto start, auto end) { rectanglePreview(start, end); };
    callbacks.onRectangleCommit = [this](MapCell start, MapCell end) { rectangleCommit(start, end); };
    callbacks.onStrokeBegan = [this](auto kind, const auto& cells) { strokeBegan(kind, cells); };
    callbacks.onStrokeUpdated = [this](auto kind, const auto& cells) { strokeUpdated(kind, cells); };
    callbacks.onStrokeCommitted = [this](auto kind, const auto& cells) { strokeCommitted(kind, cells); };
    callbacks.onStrokeCancelled = [this] { strokeCancelled(); };
    callbacks.onHover = [this](std::optional<MapCell> cell) { hover(cell); };
    // The edits name their steps themselves, so the beginning and end of an interaction call for nothing here.
    callbacks.onInteractionBegan = {};
    callbacks.onInteractionEnded = {};
}

void MapCanvasGestures::select(MapCell cell)
{
    if (presentation_)
        return run_([&, onSelectCell = presentation_->onSelectCell] { onSelectCell(cell); });
    run_([&] { actions::selectCell(workspace_, cell); });
}

void MapCanvasGestures::eyedrop(MapCell cell)
{
    run_([&] { actions::eyedropCell(workspace_, cell); });
}

void MapCanvasGestures::fill(MapCell cell)
{
    run_([&] { actions::fillCell(workspace_, cell); });
}

void MapCanvasGestures::rectanglePreview(std::optional<MapCell> start, std::optional<MapCell> end)
{
    if (presentation_) {
        const TriggerCanvasPresentation presentation = *presentation_;
        if (!start || !end) {
            if (std::exchange(triggerRectangleActive_, false))
                run_(presentation.onRegionGestureCancelled);
        } else if (!std::exchange(triggerRectangleActive_, true)) {
            run_([&] {
                presentation.onRegionGestureBegan(TriggerRegionGestureKind::paint, cellsInRectangle(*start, *end));
            });
        } else {
            run_([&] { presentation.onRegionGestureChanged(cellsInRectangle(*start, *end)); });
        }
        return;
    }
    const auto bounds = [](const std::optional<MapCell>& a, const std::optional<MapCell>& b) {
        return a && b ? std::optional(CellBounds::between(*a, *b)) : std::nullopt;
    };
    const auto before = bounds(preview_.rectangleStart, preview_.rectangleEnd);
    preview_.rectangleStart = start;
    preview_.rectangleEnd = end;
    const auto after = bounds(start, end);
    if (before || after)
        changed(before && after ? before->united(*after) : before ? *before : *after);
}

void MapCanvasGestures::rectangleCommit(MapCell start, MapCell end)
{
    if (presentation_) {
        triggerRectangleActive_ = false;
        const auto onCommitted = presentation_->onRegionGestureCommitted;
        return run_([&] { onCommitted(cellsInRectangle(start, end)); });
    }
    run_([&] { actions::paintRectangle(workspace_, start, end); });
}

const TriggerCanvasPresentation* MapCanvasGestures::regionPresentation(MapCanvasStrokeKind kind) const
{
    return presentation_ && kind != MapCanvasStrokeKind::universalErase ? &*presentation_ : nullptr;
}

void MapCanvasGestures::strokeBegan(MapCanvasStrokeKind kind, const std::vector<MapCell>& cells)
{
    clearStrokePreview();
    preview_.strokeKind = kind;
    preview_.strokeCells.insert(cells.begin(), cells.end());
    if (!cells.empty())
        changed(CellBounds::around(cells));
    if (const auto* presentation = regionPresentation(kind)) {
        const auto onBegan = presentation->onRegionGestureBegan;
        run_([&] { onBegan(regionKind(kind), preview_.strokeCells); });
    }
}

void MapCanvasGestures::strokeUpdated(MapCanvasStrokeKind kind, const std::vector<MapCell>& cells)
{
    preview_.strokeKind = kind;
    preview_.strokeCells.insert(cells.begin(), cells.end());
    if (!cells.empty())
        changed(CellBounds::around(cells));
    if (const auto* presentation = regionPresentation(kind)) {
        const auto onChanged = presentation->onRegionGestureChanged;
        run_([&] { onChanged(preview_.strokeCells); });
    }
}

void MapCanvasGestures::strokeCommitted(MapCanvasStrokeKind kind, const std::vector<MapCell>& cells)
{
    if (const auto* presentation = regionPresentation(kind)) {
        const auto onCommitted = presentation->onRegionGestureCommitted;
        run_([&] { onCommitted(std::set(cells.begin(), cells.end())); });
    } else {
        run_([&] {
            switch (kind) {
            case MapCanvasStrokeKind::paint: return actions::paintStroke(workspace_, cells);
            case MapCanvasStrokeKind::erase: return actions::eraseStroke(workspace_, cells);
            case MapCanvasStrokeKind::universalErase: return actions::universalEraseStroke(workspace_, cells);
            }
        });
    }
    clearStrokePreview();
}

void MapCanvasGestures::strokeCancelled()
{
    if (presentation_)
        run_(presentation_->onRegionGestureCancelled);
    clearStrokePreview();
}

void MapCanvasGestures::clearStrokePreview()
{
    preview_.strokeKind.reset();
    if (preview_.strokeCells.empty())
        return;
    const std::vector<MapCell> cells(preview_.strokeCells.begin(), preview_.strokeCells.end());
    preview_.strokeCells.clear();
    changed(CellBounds::around(cells));
}

void MapCanvasGestures::hover(std::optional<MapCell> cell)
{
    // Too frequent for settling the window: the canvas and the readout follow the workspace's own signal.
    workspace_.setHoveredCell(cell);
}

void MapCanvasGestures::selectInteractionMode(MapCanvasInteractionMode mode)
{
    run_([&] {
        if (actions::availableInteractionModes(workspace_).contains(mode))
            actions::setCanvasMode(workspace_, mode);
    });
}

void MapCanvasGestures::escape()
{
    if (presentation_)
        return run_(presentation_->onEscape);
    run_([&] { workspace_.canvas.interactionMode = Mode::select; });
}

std::optional<TriggerCanvasSpawn> MapCanvasGestures::draggableSpawn(MapCell cell) const
{
    if (!presentation_ || presentation_->pane != TriggerWorkspacePane::enemies)
        return std::nullopt;
    // The last marker is drawn on top, and so is the one hit.
    for (const TriggerCanvasSpawn& spawn : std::views::reverse(presentation_->spawns)) {
        if (spawn.cell == cell)
            return spawn;
    }
    return std::nullopt;
}

void MapCanvasGestures::dragSpawn(const TriggerCanvasSpawn& spawn, std::optional<MapCell> cell)
{
    if (!presentation_)
        return;
    const TriggerCanvasPresentation presentation = *presentation_;
    if (preview_.spawnDrag != spawn.id) {
        preview_.spawnDrag = spawn.id;
        preview_.spawnDragCell = spawn.cell;
        changed({spawn.cell, spawn.cell});
        run_([&] { presentation.onSpawnMoveBegan(spawn.id); });
    }
    if (cell) {
        preview_.spawnDragCell = *cell;
        run_([&] { presentation.onSpawnMoveChanged(*cell); });
    }
}

void MapCanvasGestures::endSpawnDrag()
{
    const auto cell = std::exchange(preview_.spawnDragCell, std::nullopt);
    if (const auto handle = std::exchange(preview_.spawnDrag, std::nullopt); handle && cell)
        changed({*cell, *cell});
    if (!presentation_)
        return;
    const TriggerCanvasPresentation presentation = *presentation_;
    if (cell)
        run_([&] { presentation.onSpawnMoveCommitted(*cell); });
    else
        run_(presentation.onSpawnMoveCancelled);
}

void MapCanvasGestures::cancelSpawnDrag()
{
    preview_.spawnDrag.reset();
    preview_.spawnDragCell.reset();
    if (presentation_)
        run_(presentation_->onSpawnMoveCancelled);
}

void MapCanvasGestures::clearTransientState()
{
    preview_.spawnDrag.reset();
    preview_.spawnDragCell.reset();
    clearStrokePreview();
}

void MapCanvasGestures::changed(const CellBounds& bounds)
{
    if (previewChanged)
        previewChanged(bounds);
}

}  // namespace vxm
