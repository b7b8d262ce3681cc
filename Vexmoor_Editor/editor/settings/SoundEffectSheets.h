#pragma once

#include "VXMMapCore/model/MapSoundEffect.h"

class QWidget;

namespace vxm {

class Workspace;

// Each selects the sound effect that it stores.

struct AddSoundEffectSheet {
    static void present(QWidget* origin, Workspace& workspace);
};

struct EditSoundEffectSheet {
    static void present(QWidget* origin, Workspace& workspace, const MapSoundEffect& cue);
};

}  // namespace vxm
