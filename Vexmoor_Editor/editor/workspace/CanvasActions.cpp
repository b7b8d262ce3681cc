#include "Vexmoor_Editor/editor/workspace/CanvasActions.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/document/edits/CanvasEdits.h"

#include <fmt/format.h>

#include <ranges>

namespace vxm::actions {
namespace {

using Mode = MapCanvasInteractionMode;
using LevelMutation = std::function<void(VexmoorMapDocument&, const Uuid& levelID)>;

void editLevel(Workspace& workspace, Mode gesture, const LevelMutation& mutate)
{
    const auto actionName = undoActionName(gesture);
    if (!actionName)
        fatal("Only the gestures that change a level edit it");
    if (const auto levelID = workspace.selectedLevelID())
        workspace.editOrReport([&](VexmoorMapDocument& document) { mutate(document, *levelID); }, *actionName);
}

[[noreturn]] void stopOnStaleTool(const MapEditingTool& tool)
{
    using enum MapEditingTool::Kind;
    const std::string_view name = tool.kind == tile  ? "tile"
                                  : tool.kind == key ? "key"
                                  : tool.kind == mob ? "mob"
                                                     : "powerup";
    fatal(fmt::format("Active {} tool references missing {} '{}'", name, tool.kind == key ? "key-wall tile" : name,
                      tool.id));
}

const MapPlacement* placementAt(const MapLevel& level, MapCell cell)
{
    auto lastFirst = std::views::reverse(level.placements);
    return findFirst(lastFirst, [&](const MapPlacement& placement) { return placement.cell() == cell; });
}

MapEditingTool toolFor(const MapEntityPlacement& entity)
{
    switch (entity.type) {
    case MapEntityType::mob: return MapEditingTool::mob(entity.id);
    case MapEntityType::powerup: return MapEditingTool::powerup(entity.id);
    case MapEntityType::key: return MapEditingTool::key(entity.id);
    case MapEntityType::flag: break;
    }
    return MapEditingTool::flag();
}

/// The tool of what lies uppermost on the cell, breach panels and triggers aside.
std::optional<MapEditingTool> toolAt(const MapLevel& level, MapCell cell)
{
    for (const MapEntityPlacement& entity : std::views::reverse(*level.entities)) {
        if (entity.cell == cell)
            return toolFor(entity);
    }
    if (level.startCell == cell)
        return MapEditingTool::start();
    if (level.exitCell == cell)
        return MapEditingTool::exit();
    if (const MapPlacement* placement = placementAt(level, cell))
        return MapEditingTool::tile(placement->tileID);
    return std::nullopt;
}

bool showsTriggers(const Workspace& workspace)
{
    return workspace.destination().isLevel() && workspace.assetPanelSection() == AssetPanelSection::triggers;
}

}  // namespace

MapCanvasInteractionMode canvasInteractionMode(const Workspace& workspace)
{
    return workspace.assetPanelSection() == AssetPanelSection::place ? workspace.canvas.interactionMode : Mode::select;
}

MapCanvasInteractionMode interactionMode(TriggerWorkspaceTool tool)
{
    switch (tool) {
    case TriggerWorkspaceTool::paint: return Mode::paint;
    case TriggerWorkspaceTool::rectangle: return Mode::rectangle;
    case TriggerWorkspaceTool::erase: return Mode::erase;
    case TriggerWorkspaceTool::select: break;
    }
    return Mode::select;
}

std::set<MapCanvasInteractionMode> availableInteractionModes(const Workspace& workspace)
{
    if (!showsTriggers(workspace)) {
        const std::vector<Mode> modes = workspace.offeredCanvasModes().modes;
        return {modes.begin(), modes.end()};
    }
    std::set<Mode> modes;
    for (const auto tool : workspace.triggerWorkspace.availableTools(workspace.currentLevel()).tools)
        modes.insert(interactionMode(tool));
    return modes;
}

void setCanvasMode(Workspace& workspace, MapCanvasInteractionMode mode)
{
    if (showsTriggers(workspace)) {
        for (const auto tool : workspace.triggerWorkspace.availableTools(workspace.currentLevel()).tools) {
            if (interactionMode(tool) == mode)
                workspace.triggerWorkspace.selectTool(tool);
        }
    } else if (availableInteractionModes(workspace).contains(mode)) {
        workspace.canvas.interactionMode = mode;
    }
}

void handleExitCommand(Workspace& workspace)
{
    TriggerWorkspaceCoordinator& triggers = workspace.triggerWorkspace;
    if (!showsTriggers(workspace))
        workspace.canvas.interactionMode = Mode::select;
    else if (triggers.cancelGesture())
        return;
    else if (triggers.draft())
        workspace.requestDiscardTriggerDraft();
    else
        triggers.selectTool(TriggerWorkspaceTool::select);
}

void applyActiveTool(Workspace& workspace, MapCell cell)
{
    const auto tool = workspace.canvas.editingTool;
    if (!tool)
        return;
    editLevel(workspace, Mode::paint, [&](VexmoorMapDocument& document, const Uuid& levelID) {
        if (!hasDefinition(document.campaign(), *tool))
            stopOnStaleTool(*tool);
        edits::applyTool(document, cell, *tool, levelID);
    });
}

void paintStroke(Workspace& workspace, std::span<const MapCell> cells)
{
    if (const auto tool = workspace.canvas.editingTool)
        editLevel(workspace, Mode::paint,
                  [&](auto& document, const Uuid& levelID) { edits::paint(document, cells, *tool, levelID); });
}

void eraseStroke(Workspace& workspace, std::span<const MapCell> cells)
{
    const auto tool = workspace.canvas.editingTool;
    if (tool != MapEditingTool::breachPanel())
        return universalEraseStroke(workspace, cells);
    editLevel(workspace, Mode::erase,
              [&](auto& document, const Uuid& levelID) { edits::erase(document, cells, tool, levelID); });
}

void universalEraseStroke(Workspace& workspace, std::span<const MapCell> cells)
{
    editLevel(workspace, Mode::erase,
              [&](auto& document, const Uuid& levelID) { edits::universalErase(document, cells, levelID); });
}

void eraseCell(Workspace& workspace, MapCell cell)
{
    eraseStroke(workspace, {&cell, 1});
}

void universalEraseCell(Workspace& workspace, MapCell cell)
{
    universalEraseStroke(workspace, {&cell, 1});
}

void fillCell(Workspace& workspace, MapCell cell)
{
    const auto tool = workspace.canvas.editingTool;
    editLevel(workspace, Mode::fill,
              [&](auto& document, const Uuid& levelID) { edits::fill(document, cell, tool, levelID); });
}

void paintRectangle(Workspace& workspace, MapCell from, MapCell to)
{
    if (const auto tool = workspace.canvas.editingTool)
        editLevel(workspace, Mode::rectangle, [&](auto& document, const Uuid& levelID) {
            edits::paintRectangle(document, from, to, *tool, levelID);
        });
}

void selectCell(Workspace& workspace, MapCell cell)
{
    workspace.canvas.selectedCell = cell;
}

void eyedropCell(Workspace& workspace, MapCell cell)
{
    const MapLevel* level = workspace.currentLevel();
    if (!level)
        return;
    CanvasState& canvas = workspace.canvas;
    canvas.selectedCell = cell;

    const MapPlacement* placement = placementAt(*level, cell);
    const MapTrigger* trigger =
        findFirst(level->triggers, [&](const MapTrigger& each) { return each.cells.contains(cell); });
    if (placement && placement->isBreachPanel()) {
        canvas.editingTool = MapEditingTool::breachPanel();
    } else if (trigger) {
        workspace.triggerWorkspace.selectTrigger(trigger->id);
        workspace.showAssetPanelSection(AssetPanelSection::triggers);
    } else if (const auto tool = toolAt(*level, cell)) {
        canvas.editingTool = tool;
    } else {
        return;
    }
    canvas.interactionMode = Mode::paint;
}

void handleRevealHandled(Workspace& workspace, const Uuid& requestID)
{
    if (workspace.canvas.revealRequest && workspace.canvas.revealRequest->id == requestID)
        workspace.canvas.revealRequest.reset();
}

std::string cellReadout(const Workspace& workspace)
{
    const auto cell = workspace.hoveredCell() ? workspace.hoveredCell() : workspace.canvas.selectedCell;
    if (!cell)
        return "—, —";
    std::string readout = fmt::format("{}, {}", cell->x, cell->y);
    const MapLevel* level = workspace.currentLevel();
    if (const MapPlacement* placement = level ? placementAt(*level, *cell) : nullptr;
        placement && placement->isBreachPanel()) {
        readout += " · Breach Panel";
        if (const MapTile* tile = workspace.campaign().tile(placement->tileID))
            readout += " · " + tile->displayName;
    }
    return readout;
}

}  // namespace vxm::actions
