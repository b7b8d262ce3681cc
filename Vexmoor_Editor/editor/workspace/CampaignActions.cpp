#include "Vexmoor_Editor/editor/workspace/CampaignActions.h"

#include "Platform/base/Error.h"

namespace vxm::actions {
namespace {

bool ensureNoPendingTriggerDraft(Workspace& workspace)
{
    if (workspace.triggerWorkspace.hasDraftContent()) {
        workspace.validationMessage = "Create or cancel the trigger draft before validating or starting a playtest.";
        return false;
    }
    if (workspace.triggerWorkspace.draft())
        workspace.discardTriggerDraft();
    return true;
}

}  // namespace

void validateForGameplay(Workspace& workspace)
{
    if (!ensureNoPendingTriggerDraft(workspace))
        return;
    workspace.refreshDiagnosticsNow();
    workspace.validationMessage = workspace.findings().summary();
}

void startPlaytest(Workspace& workspace, const EditorPlaytestIntent& intent)
{
    const PlaytestStarter& start = workspace.services().startPlaytest;
    if (!ensureNoPendingTriggerDraft(workspace) || !start)
        return;
    try {
        start(intent, workspace.document());
    } catch (const Error& error) {
        workspace.mapErrorMessage = error.what();
    }
}

void requestLevelPlaytest(Workspace& workspace, bool followingLevels)
{
    if (const auto levelID = workspace.selectedLevelID()) {
        startPlaytest(workspace, followingLevels ? EditorPlaytestIntent::fromCurrentLevel(*levelID)
                                                 : EditorPlaytestIntent::currentLevel(*levelID));
    }
}

void requestMainMenuPlaytest(Workspace& workspace)
{
    startPlaytest(workspace, EditorPlaytestIntent::mainMenu());
}

void playDefaultPlaytest(Workspace& workspace)
{
    if (workspace.destination().isLevel())
        requestLevelPlaytest(workspace, false);
    else
        requestMainMenuPlaytest(workspace);
}

}  // namespace vxm::actions
