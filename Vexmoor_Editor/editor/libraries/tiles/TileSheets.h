#pragma once

#include "VXMMapCore/model/MapTile.h"

class QWidget;

// The sheets that add and edit tiles. Each stores its tiles as one undo step, and selects the first in the library.
namespace vxm {

class Workspace;

/// Adds a static tile for each cell chosen.
void presentAddTileSheet(QWidget* origin, Workspace& workspace);
void presentAddAutotileSheet(QWidget* origin, Workspace& workspace);
void presentAddLaserSheet(QWidget* origin, Workspace& workspace);
void presentAddKeyWallSheet(QWidget* origin, Workspace& workspace);
void presentAddTouchWallSheet(QWidget* origin, Workspace& workspace);

/// For every kind but key walls.
void presentEditTileSheet(QWidget* origin, Workspace& workspace, const MapTile& tile);
void presentEditKeyWallSheet(QWidget* origin, Workspace& workspace, const MapTile& keyWall);

}  // namespace vxm
