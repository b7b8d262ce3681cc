#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include "Platform/base/Error.h"
#include "Vexmoor_Editor/editor/document/EditorDiagnosticsEvaluator.h"

#include <utility>

namespace vxm {

Workspace::Workspace(VexmoorMapDocument document, WorkspaceServices services)
    : services_(std::move(services)),
      history_(std::move(document)),
      navigation_(levelIDs(campaign())),
      analysis_(services_.analysis, services_.main),
      observed_(observe())
{
}

bool Workspace::editOrReport(const Mutation& mutate, std::string_view actionName)
{
    try {
        history_.edit(mutate, actionName);
        return true;
    } catch (const Error& error) {
        mapErrorMessage = error.what();
        return false;
    }
}

const MapLevel* Workspace::currentLevel() const
{
    return destination().isLevel() ? document().level(destination().levelID) : nullptr;
}

std::optional<Uuid> Workspace::selectedLevelID() const
{
    const MapLevel* level = currentLevel();
    return level ? std::optional(level->id) : std::nullopt;
}

void Workspace::navigate(const EditorDestination& destination)
{
    if (destination != this->destination())
        guardTriggerDraft([this, destination] { performNavigation(destination); });
}

bool Workspace::performNavigation(const EditorDestination& destination)
{
    if (destination.isLevel() && !document().level(destination.levelID))
        return false;
    if (this->destination().isLevel() && !destination.isLevel())
        triggerWorkspace.leaveCanvasInteraction();
    if (navigation_.select(destination, levelIDs(campaign())))
        forgetCells();
    setHoveredCell(std::nullopt);
    return true;
}

void Workspace::forgetCells()
{
    canvas.selectedCell.reset();
    canvas.revealRequest.reset();
    setHoveredCell(std::nullopt);
}

void Workspace::selectAssetPanelSection(AssetPanelSection section)
{
    if (section != assetPanelSection_)
        guardTriggerDraft([this, section] { applyAssetPanelSection(section); });
}

void Workspace::applyAssetPanelSection(AssetPanelSection section)
{
    if (section == AssetPanelSection::triggers)
        browseTriggersOfCurrentLevel();
    else if (assetPanelSection_ == AssetPanelSection::triggers)
        triggerWorkspace.cancelGesture();
    assetPanelSection_ = section;
    normalizeInteractionMode();
}

AvailableInteractionModes Workspace::offeredCanvasModes() const
{
    return availableModes(currentLevel(), canvas.editingTool, assetPanelSection_ == AssetPanelSection::place);
}

void Workspace::setHoveredCell(std::optional<MapCell> cell)
{
    if (std::exchange(hoveredCell_, cell) != cell)
        hoverChanged.notify();
}

bool Workspace::triggerDraftLevelWasRemoved() const
{
    const auto& draft = triggerWorkspace.draft();
    return draft && !document().level(draft->levelID);
}

void Workspace::guardTriggerDraft(Action action)
{
    if (triggerWorkspace.hasDraftContent()) {
        pendingDraftTransition_ = std::move(action);
        return;
    }
    if (triggerWorkspace.draft())
        discardTriggerDraft();
    action();
}

void Workspace::discardTriggerDraft()
{
    triggerWorkspace.cancelDraft();
    browseTriggersOfCurrentLevel();
    showDraftConflictDialog = false;
}

void Workspace::requestDiscardTriggerDraft()
{
    guardTriggerDraft([] {});
}

void Workspace::resolveDraftTransition(bool discardsDraft)
{
    const Action transition = std::exchange(pendingDraftTransition_, nullptr);
    if (!discardsDraft || !transition)
        return;
    discardTriggerDraft();
    transition();
}

void Workspace::browseTriggersOfCurrentLevel()
{
    triggerWorkspace.resetInteraction(selectedLevelID());
    triggerWorkspace.reconcileSelection(currentLevel());
}

void Workspace::refreshDiagnosticsNow()
{
    findings_ = Findings(EditorDiagnosticsEvaluator::diagnostics(document().wad(), document().imageAssets()));
}

void Workspace::scheduleDiagnosticsRefresh(double delay)
{
    const auto analyze = [package = document().wad(), images = document().imageAssets()](const std::stop_token&) {
        return Findings(EditorDiagnosticsEvaluator::diagnostics(package, images));
    };
    const auto publish = [this](const Findings& findings) {
        findings_ = findings;
        analysisPublished.notify();
    };
    analysis_.start(analyze, publish, {}, delay);
}

void Workspace::windowDidAppear()
{
    browseTriggersOfCurrentLevel();
    normalizeInteractionMode();
    scheduleDiagnosticsRefresh(0);
}

bool hasDefinition(const VXMMap& map, const MapEditingTool& tool)
{
    using enum MapEditingTool::Kind;
    switch (tool.kind) {
    case tile: return map.tile(tool.id) != nullptr;
    case key: return map.tile(tool.id) && map.tile(tool.id)->source == MapTileSource::keyWall();
    case mob: return map.mob(tool.id) != nullptr;
    case powerup: return map.powerup(tool.id) != nullptr;
    default: return true;
    }
}

}  // namespace vxm
