#pragma once

#include "Vexmoor_Editor/runtime/world/WorldContext.h"

namespace vxm {

/// Adds what lies under the tiles and never changes: the out-of-bounds border, the background and the floor.
void installBackdrop(const WorldContext& context);

}  // namespace vxm
