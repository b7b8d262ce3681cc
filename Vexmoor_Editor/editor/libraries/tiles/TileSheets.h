#pragma once

#include "VXMMapCore/model/MapTile.h"

class QWidget;

// The sheets that add and edit tiles. Each stores its tiles as one undo step, and selects the first in the library.
namespace vxm {

class Workspace;

/// Adds a static tile for each cell chosen.
namespace AddTileSheet {
void present(QWidget* origin, Workspace& workspace);
}

namespace AddAutotileSheet {
void present(QWidget* origin, Workspace& workspace);
}

namespace AddLaserSheet {
void present(QWidget* origin, Workspace& workspace);
}

/// Adds a key wall, or a touch wall, whose image has the same fixed layout.
namespace AddKeyWallSheet {
void present(QWidget* origin, Workspace& workspace, bool isTouchWall);
}

/// For every kind but key walls.
namespace EditTileSheet {
void present(QWidget* origin, Workspace& workspace, const MapTile& tile);
}

namespace EditKeyWallSheet {
void present(QWidget* origin, Workspace& workspace, const MapTile& keyWall);
}

}  // namespace vxm
