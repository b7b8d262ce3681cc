#pragma once

#include "Vexmoor_Editor/editor/widgets/core/Options.h"
#include "Vexmoor_Editor/editor/widgets/core/View.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

namespace vxm {

/// Level stepping and the page's title, the tools, and validating, playing and what the canvas shows.
ui::View editorToolbar(Workspace& workspace);
/// The cell under the pointer and the number of levels.
ui::View editorStatusBar(Workspace& workspace);

// What the toolbar and the menus have in common.
ui::Choice<MapCanvasInteractionMode> canvasModeChoice(MapCanvasInteractionMode mode);
std::string mapUtilitiesTitle(const Workspace& workspace);
/// Hides a side pane that is shown; shows one that is hidden or has given way, and keeps it against the others.
void showOrHideSidePane(Workspace& workspace, Workspace::PaneRoom::Pane pane, bool& isShown);
bool showsSidePane(const Workspace& workspace, Workspace::PaneRoom::Pane pane, bool isShown);

}  // namespace vxm
