#include "Vexmoor_Editor/editor/workspace/TriggerActions.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/editor/workspace/CanvasActions.h"

namespace vxm::actions {
namespace {

using Cells = std::set<MapCell>;

void transact(Workspace& workspace, Workspace::Mutation operation)
{
    workspace.editOrReport(TriggerDocumentTransaction{std::move(operation)});
}

void commitTriggerSpawnMove(Workspace& workspace, MapCell cell)
{
    transact(workspace, [&](auto& document) { workspace.triggerWorkspace.endSpawnMove(cell, document); });
}

void selectTriggerCell(Workspace& workspace, MapCell cell)
{
    const MapLevel* level = workspace.currentLevel();
    if (!level)
        return;
    TriggerWorkspaceCoordinator& triggers = workspace.triggerWorkspace;
    const bool showsEnemies = triggers.pane() == TriggerWorkspacePane::enemies;
    if (showsEnemies && triggers.spawnMove())
        commitTriggerSpawnMove(workspace, cell);
    else if (showsEnemies && triggers.isPlacingEnemy())
        transact(workspace, [&](auto& document) { triggers.placePendingEnemy(cell, document); });
    else if (!triggers.draft())
        triggers.selectTrigger(TriggerWorkspaceCoordinator::triggerID(cell, *level));
}

Cells otherRegionCells(const TriggerWorkspaceCoordinator& triggers, const MapLevel& level)
{
    const auto activeID = triggers.draft() ? triggers.draft()->triggerID : triggers.selectedTriggerID();
    Cells cells;
    for (const MapTrigger& trigger : level.triggers) {
        if (trigger.id != activeID)
            cells.insert(trigger.cells.begin(), trigger.cells.end());
    }
    return cells;
}

/// Enemies without a cell have no marker but keep their numbers, so that the markers match the panel's list.
std::vector<TriggerCanvasSpawn> spawnMarkers(const TriggerWorkspaceCoordinator& triggers, const MapLevel& level)
{
    std::vector<TriggerCanvasSpawn> markers;
    Int number = 0;
    for (const auto& [handle, row] : triggers.spawnRows(level)) {
        ++number;
        if (row.cell)
            markers.push_back({handle, row.mobID, *row.cell, row.facing, number});
    }
    return markers;
}

void attachCallbacks(TriggerCanvasPresentation& presentation, Workspace& workspace)
{
    TriggerWorkspaceCoordinator& triggers = workspace.triggerWorkspace;
    presentation.onSelectTool = [&](TriggerWorkspaceTool tool) { triggers.selectTool(tool); };
    presentation.onEscape = [&] { handleExitCommand(workspace); };
    presentation.onSelectCell = [&](MapCell cell) { selectTriggerCell(workspace, cell); };

    presentation.onRegionGestureBegan = [&](TriggerRegionGestureKind kind, const Cells& cells) {
        if (const MapLevel* level = workspace.currentLevel())
            triggers.beginRegionGesture(kind, cells, workspace.campaign(), *level);
    };
    presentation.onRegionGestureChanged = [&](const Cells& cells) {
        if (const MapLevel* level = workspace.currentLevel())
            triggers.updateRegionGesture(cells, workspace.campaign(), *level);
    };
    presentation.onRegionGestureCommitted = [&](const Cells& cells) {
        transact(workspace, [&](auto& document) { triggers.endRegionGesture(cells, document); });
    };
    presentation.onRegionGestureCancelled = [&] { triggers.cancelRegionGesture(); };

    presentation.onSpawnMoveBegan = [&](const TriggerSpawnHandle& handle) {
        triggers.beginSpawnMove(handle, workspace.document());
    };
    presentation.onSpawnMoveChanged = [&](MapCell cell) { triggers.updateSpawnMove(cell, workspace.document()); };
    presentation.onSpawnMoveCommitted = [&](MapCell cell) { commitTriggerSpawnMove(workspace, cell); };
    presentation.onSpawnMoveCancelled = [&] { triggers.cancelSpawnMove(); };
}

}  // namespace

std::optional<TriggerCanvasOverview> triggerOverview(const Workspace& workspace)
{
    const MapLevel* level = workspace.currentLevel();
    if (!level || workspace.assetPanelSection() != AssetPanelSection::place)
        return std::nullopt;
    return TriggerCanvasOverview(*level);
}

std::optional<TriggerCanvasPresentation> triggerPresentation(Workspace& workspace)
{
    const MapLevel* level = workspace.currentLevel();
    if (!level || workspace.assetPanelSection() != AssetPanelSection::triggers)
        return std::nullopt;

    const TriggerWorkspaceCoordinator& triggers = workspace.triggerWorkspace;
    TriggerCanvasPresentation presentation;
    presentation.contextID = triggers.canvasContextID();
    presentation.pane = triggers.pane();
    presentation.tool = triggers.tool();
    presentation.isCreating = triggers.draft().has_value();
    presentation.regionCells = triggers.regionCells(*level);
    presentation.otherRegionCells = otherRegionCells(triggers, *level);
    presentation.spawns = spawnMarkers(triggers, *level);
    presentation.selectedSpawn = triggers.selectedSpawn();
    presentation.regionPreview = triggers.regionPreview();
    presentation.spawnMovePreview = triggers.spawnMovePreview();
    attachCallbacks(presentation, workspace);
    return presentation;
}

void startTriggerDraft(Workspace& workspace, TriggerDraftKind kind)
{
    const auto levelID = workspace.selectedLevelID();
    if (!levelID || workspace.triggerWorkspace.draft())
        return;
    workspace.canvas.editingTool.reset();
    workspace.canvas.selectedCell.reset();
    workspace.triggerWorkspace.beginNewTrigger(*levelID, kind, workspace.campaign());
}

void TriggerDocumentTransaction::operator()(VexmoorMapDocument& document) const
{
    const VexmoorMapDocument held = document;
    operation(document);
    require(document.wad().assetFiles() == held.wad().assetFiles() &&
                document.wad().directories() == held.wad().directories(),
            "A trigger transaction changed WAD assets");
    require(document.imageAssets() == held.imageAssets(), "A trigger transaction changed document image assets");
}

}  // namespace vxm::actions
