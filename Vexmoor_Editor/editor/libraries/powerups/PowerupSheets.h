#pragma once

#include "VXMMapCore/model/MapPowerup.h"

class QWidget;

// Each sheet stores its powerup as one edit, selects it and closes.
namespace vxm {

class Workspace;

void presentAddPowerupSheet(QWidget* origin, Workspace& workspace);
void presentEditPowerupSheet(QWidget* origin, Workspace& workspace, const MapPowerup& powerup);

}  // namespace vxm
