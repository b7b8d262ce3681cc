#pragma once

#include "VXMMapCore/model/MapMobPersona.h"

class QWidget;

// Each sheet stores its persona as one edit, selects it and closes.
namespace vxm {

class Workspace;

namespace AddPersonaSheet {
void present(QWidget* origin, Workspace& workspace);
}

namespace EditPersonaSheet {
void present(QWidget* origin, Workspace& workspace, const MapMobPersona& persona);
}

}  // namespace vxm
