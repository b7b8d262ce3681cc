#pragma once

#include "VXMMapCore/model/MapMobPersona.h"

class QWidget;

// Each sheet stores its persona as one edit, selects it and closes.
namespace vxm {

class Workspace;

void presentAddPersonaSheet(QWidget* origin, Workspace& workspace);
void presentEditPersonaSheet(QWidget* origin, Workspace& workspace, const MapMobPersona& persona);

}  // namespace vxm
