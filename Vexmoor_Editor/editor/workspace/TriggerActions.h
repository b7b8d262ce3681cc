#pragma once

#include "Vexmoor_Editor/editor/workspace/Workspace.h"

/// Ties a window's trigger authoring to its canvas and its document.
namespace vxm::actions {

/// Only while a level is shown with the Palette tab.
std::optional<TriggerCanvasOverview> triggerOverview(const Workspace& workspace);
/// Only while a level is shown with the Triggers tab. Its callbacks report refusals as a "Map Error".
std::optional<TriggerCanvasPresentation> triggerPresentation(Workspace& workspace);

/// Nothing happens without a level, or while there is a draft already.
void startTriggerDraft(Workspace& workspace, TriggerDraftKind kind);

/// Runs an operation of the `TriggerWorkspaceCoordinator` on a copy of the document, of which it may change the
/// campaign alone: `workspace.edit(TriggerDocumentTransaction{operation})`, or the same with `editOrReport`.
struct TriggerDocumentTransaction {
    Workspace::Mutation operation;

    void operator()(VexmoorMapDocument& document) const;
};

}  // namespace vxm::actions
