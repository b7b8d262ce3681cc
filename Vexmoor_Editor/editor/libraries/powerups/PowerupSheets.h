#pragma once

#include "VXMMapCore/model/MapPowerup.h"

class QWidget;

// Each sheet stores its powerup as one edit, selects it and closes.
namespace vxm {

class Workspace;

namespace AddPowerupSheet {
void present(QWidget* origin, Workspace& workspace);
}

namespace EditPowerupSheet {
void present(QWidget* origin, Workspace& workspace, const MapPowerup& powerup);
}

}  // namespace vxm
