#pragma once

#include "Vexmoor_Editor/editor/libraries/common/AtlasCellPicker.h"

namespace vxm {

/// Shows which cell of a key wall's or touch wall's image becomes which sprite. Only a key wall has the key's sprites:
/// the motif, the pickup and the HUD's.
ui::View keyWallAtlasPreview(const Workspace& workspace, const LiveImagePath& imagePath, bool showsKeySprites);

}  // namespace vxm
