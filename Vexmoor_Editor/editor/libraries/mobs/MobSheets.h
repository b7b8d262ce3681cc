#pragma once

#include "VXMMapCore/model/MapMob.h"

class QWidget;

// Each sheet stores its mob as one edit, selects it and closes.
namespace vxm {

class Workspace;

namespace AddMobSheet {
void present(QWidget* origin, Workspace& workspace);
}

namespace EditMobSheet {
void present(QWidget* origin, Workspace& workspace, const MapMob& mob);
}

}  // namespace vxm
