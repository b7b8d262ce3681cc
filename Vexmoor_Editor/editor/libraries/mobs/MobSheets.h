#pragma once

#include "VXMMapCore/model/MapMob.h"

class QWidget;

// Each sheet stores its mob as one edit, selects it and closes.
namespace vxm {

class Workspace;

void presentAddMobSheet(QWidget* origin, Workspace& workspace);
void presentEditMobSheet(QWidget* origin, Workspace& workspace, const MapMob& mob);

}  // namespace vxm
