// The handlers that keep a workspace consistent with itself and with its document.

#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include <utility>

namespace vxm {
namespace {

/// Takes the present value, and tells whether that is news.
template <class T>
bool update(T& observed, const T& present)
{
    if (observed == present)
        return false;
    observed = present;
    return true;
}

bool areEqual(const MapLevel* first, const MapLevel* second)
{
    return first == second || (first && second && *first == *second);
}

}  // namespace

Workspace::Observed Workspace::observe() const
{
    return {.document = document(),
            .editingTool = canvas.editingTool,
            .canvasModes = offeredCanvasModes().modes,
            .triggerTools = triggerWorkspace.availableTools(currentLevel()).tools,
            .section = assetPanelSection_,
            .selectedLevelID = selectedLevelID(),
            .selectedAssetPath = files.selectedPath};
}

void Workspace::settle()
{
    while (handleNextChange()) {
    }
}

bool Workspace::handleNextChange()
{
    const Observed now = observe();
    // Taken even when equal, so that the next comparison is one of pointers.
    const VexmoorMapDocument old = std::exchange(observed_.document, now.document);
    if (!(old == now.document))
        documentDidChange(old);
    else if (update(observed_.selectedLevelID, now.selectedLevelID))
        selectedLevelDidChange();
    else if (update(observed_.editingTool, now.editingTool))
        editingToolDidChange();
    else if (update(observed_.canvasModes, now.canvasModes) || update(observed_.triggerTools, now.triggerTools) ||
             update(observed_.section, now.section))
        normalizeInteractionMode();
    else if (update(observed_.selectedAssetPath, now.selectedAssetPath))
        selectedAssetPathDidChange();
    else
        return false;
    return true;
}

void Workspace::documentDidChange(const VexmoorMapDocument& old)
{
    const bool campaignChanged = old.campaign() != campaign();
    if (campaignChanged)
        campaignDidChange(old.campaign());
    if (campaignChanged || old.imageAssets() != document().imageAssets())
        scheduleDiagnosticsRefresh(analysisDelay);
    imagePathsDidChange();
}

void Workspace::campaignDidChange(const VXMMap& old)
{
    const MapLevel* oldLevel = old.level(lastLevelID());
    const bool levelWasReplaced = navigation_.reconcile(levelIDs(campaign()));
    if (levelWasReplaced) {
        forgetCells();
        triggerWorkspace.resetInteraction(lastLevelID());
    }
    if (triggerWorkspace.draft() && triggerWorkspace.draft()->baselineMap != campaign())
        showDraftConflictDialog = true;

    const MapLevel* level = document().level(lastLevelID());
    if (levelWasReplaced || !areEqual(oldLevel, level))
        triggerWorkspace.documentDidChange(level);
    dropStaleEditingTool();
}

void Workspace::dropStaleEditingTool()
{
    if (canvas.editingTool && !hasDefinition(campaign(), *canvas.editingTool))
        canvas.editingTool.reset();
}

void Workspace::editingToolDidChange()
{
    if (canvas.editingTool)
        canvas.interactionMode = MapCanvasInteractionMode::paint;
    if (canvas.editingTool == MapEditingTool::breachPanel())
        canvas.showBreachPanels = true;
    normalizeInteractionMode();
}

void Workspace::normalizeInteractionMode()
{
    if (assetPanelSection_ != AssetPanelSection::triggers) {
        const auto [modes, defaultMode] = offeredCanvasModes();
        if (!contains(modes, canvas.interactionMode) && defaultMode)
            canvas.interactionMode = *defaultMode;
        return;
    }
    const auto [tools, fallback] = triggerWorkspace.availableTools(currentLevel());
    if (contains(tools, triggerWorkspace.tool()))
        triggerWorkspace.selectTool(triggerWorkspace.tool());
    else if (fallback)
        triggerWorkspace.selectTool(*fallback);
}

void Workspace::selectedLevelDidChange()
{
    setHoveredCell(std::nullopt);
    const MapLevel* level = currentLevel();
    if (destination().isLevel() && !(level && canvas.selectedCell && level->contains(*canvas.selectedCell)))
        canvas.selectedCell.reset();
    if (level)
        browseTriggersOfCurrentLevel();
}

void Workspace::imagePathsDidChange()
{
    if (!preferredWADImagePath || document().wad().containsFile(preferredWADImagePath->rawValue()))
        return;
    preferredWADImagePath.reset();
    selectedAssetPathDidChange();
}

void Workspace::selectedAssetPathDidChange()
{
    if (!files.selectedPath || !document().wad().containsFile(*files.selectedPath))
        return;
    if (const auto imagePath = WADImagePath::fromRawValue(*files.selectedPath))
        preferredWADImagePath = imagePath;
}

}  // namespace vxm
