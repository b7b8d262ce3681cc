#pragma once

#include "Vexmoor_Editor/editor/document/assets/MapAssetUsage.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

/// The ways to another page. Each waits behind "Discard Trigger Draft?" while there is a draft with content.
namespace vxm::actions {

/// Goes to what the finding is about, and selects and reveals it.
void selectDiagnostic(Workspace& workspace, const MapDiagnostic& diagnostic);
void navigateToUsage(Workspace& workspace, const MapAssetUsage& usage);
/// Opens the table of sound assignments at the cue's first use.
void showAssignments(Workspace& workspace, const MapSoundEffect& soundEffect);

// Steps through the levels that the level list shows.
bool canSelectLevel(const Workspace& workspace, int offset);
void selectLevel(Workspace& workspace, int offset);

/// "Level 3", or "Map" for a level that is gone.
std::string levelDetailTitle(const VXMMap& map, const Uuid& levelID);
std::string pageTitle(const Workspace& workspace);

}  // namespace vxm::actions
