#pragma once

#include "VXMMapCore/model/MapLevel.h"

namespace vxm {

/// The cells, row by row, that are joined to `start` along edges and hold its tile, or like it none.
/// The level must be valid and of a playable size, and the start must lie inside it.
std::vector<MapCell> floodRegion(const MapLevel& level, MapCell start);

}  // namespace vxm
