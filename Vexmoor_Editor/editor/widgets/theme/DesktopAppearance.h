#pragma once

#include "Vexmoor_Editor/editor/widgets/theme/Theme.h"

namespace vxm::ui {

/// Sets the appearance to the desktop's, now and whenever that changes. Call it while the palette is still the
/// desktop's.
void followDesktopAppearance();

}  // namespace vxm::ui
