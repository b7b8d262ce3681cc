#pragma once

#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include <span>

/// What the canvas, the toolbar and the menus ask of a window about the level it shows.
namespace vxm::actions {

/// The mode that the canvas is in: `select` unless the Palette tab is shown.
MapCanvasInteractionMode canvasInteractionMode(const Workspace& workspace);
/// On the Triggers tab, those of the trigger tools.
std::set<MapCanvasInteractionMode> availableInteractionModes(const Workspace& workspace);
/// Chooses the mode, or on the Triggers tab the tool of that name, if it is on offer.
void setCanvasMode(Workspace& workspace, MapCanvasInteractionMode mode);
MapCanvasInteractionMode interactionMode(TriggerWorkspaceTool tool);
/// Escape: ends a trigger gesture, or else offers to discard the draft, or else goes back to selecting.
void handleExitCommand(Workspace& workspace);

// Each edit makes at most one undo step, which it names, and reports a refusal as a "Map Error".
// Without a level, or without the tool that it needs, it does nothing.
void applyActiveTool(Workspace& workspace, MapCell cell);
void paintStroke(Workspace& workspace, std::span<const MapCell> cells);
/// With the breach tool, turns panels back into wall; otherwise as `universalEraseStroke`.
void eraseStroke(Workspace& workspace, std::span<const MapCell> cells);
void universalEraseStroke(Workspace& workspace, std::span<const MapCell> cells);
void eraseCell(Workspace& workspace, MapCell cell);
void universalEraseCell(Workspace& workspace, MapCell cell);
void fillCell(Workspace& workspace, MapCell cell);
void paintRectangle(Workspace& workspace, MapCell from, MapCell to);

void selectCell(Workspace& workspace, MapCell cell);
void eyedropCell(Workspace& workspace, MapCell cell);
/// A newer request survives.
void handleRevealHandled(Workspace& workspace, const Uuid& requestID);

/// The status bar's text for the hovered cell, or else the selected one.
std::string cellReadout(const Workspace& workspace);

}  // namespace vxm::actions
