#pragma once

#include "Vexmoor_Editor/editor/workspace/Workspace.h"

/// Validating and playing the campaign. Each drops an empty trigger draft, and refuses while one has content.
namespace vxm::actions {

/// Renews the findings at once, and sums them up in `validationMessage`.
void validateForGameplay(Workspace& workspace);

/// A play-test that cannot be prepared is reported as a "Map Error".
void startPlaytest(Workspace& workspace, const EditorPlaytestIntent& intent);
/// Nothing happens unless a level is shown.
void requestLevelPlaytest(Workspace& workspace, bool followingLevels);
void requestMainMenuPlaytest(Workspace& workspace);
/// The level shown, or from any other page the main menu.
void playDefaultPlaytest(Workspace& workspace);

}  // namespace vxm::actions
