#pragma once

#include "VXMMapCore/model/MapTile.h"

class QWidget;

// The sheets that add and edit tiles. Each stores its tiles as one undo step, and selects the first in the library.
namespace vxm {

class Workspace;

void presentAddTileSheet(QWidget* origin, Workspace& workspace, MapTileSource::Kind kind);
void presentEditTileSheet(QWidget* origin, Workspace& workspace, const MapTile& tile);

}  // namespace vxm
