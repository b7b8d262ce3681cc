#pragma once

#include "VXMMapCore/model/VXMMap.h"

namespace vxm::starter {

// What the levels are built from. The IDs are those that the legends use.

std::vector<MapTile> tiles();
std::vector<MapMobPersona> personas();
std::vector<MapMob> mobs();
std::vector<MapPowerup> powerups();
KestrixConfiguration kestrix();

}  // namespace vxm::starter
