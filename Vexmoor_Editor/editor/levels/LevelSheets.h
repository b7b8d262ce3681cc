#pragma once

#include "Vexmoor_Editor/editor/levels/LevelNavigatorModel.h"

class QWidget;

// The sheets that edit one level. Each edits a copy of what it shows and stores it with one document operation, as
// one undo step; a refusal keeps the sheet open under an alert.
namespace vxm {

/// The terminal text that the game shows when the level is completed.
namespace EditBriefingSheet {
void present(QWidget* origin, Workspace& workspace, const MapLevel& level);
}

/// What the manager says once the player's tank has assembled at the start of the level.
namespace EditLevelStartManagerMessageSheet {
void present(QWidget* origin, Workspace& workspace, const MapLevel& level);
}

/// Moves a level to a position that the designer types. `move` is given that position, and the sheet then closes.
namespace MoveLevelSheet {
void present(QWidget* origin, const LevelMoveRequest& request, const std::function<Int()>& levelCount,
             std::function<void(Int)> move);
}

/// A new size and an anchor for the level, with a live account of what the resize would remove.
namespace ResizeLevelSheet {
void present(QWidget* origin, Workspace& workspace, const MapLevel& level);
}

}  // namespace vxm
