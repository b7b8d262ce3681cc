#pragma once

#include "Vexmoor_Editor/editor/libraries/common/LibraryList.h"

namespace vxm {

/// How a search knows the tile's kind, such as "Static 16,32" or "Laser 64×16".
std::string tileKindText(const MapTile& tile);

std::vector<LibraryEntry> tileEntries(const VXMMap& map);

}  // namespace vxm
