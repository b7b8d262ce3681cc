#pragma once

#include "VXMMapCore/model/VXMMap.h"
#include "VXMMapCore/package/VXMWAD.h"
#include "tools/starter/Sounds.h"

namespace vxm::starter {

/// The starter campaign's manifest, the same on every run. No picture or sound is made for it.
VXMMap campaign();

/// The whole package, ready to play. Its files are made once in a process.
VXMWAD package(MusicLength music = MusicLength::oneBar);

/// The package's files around another manifest, such as `campaign()` with other levels.
VXMWAD package(const VXMMap& manifest, MusicLength music = MusicLength::oneBar);

}  // namespace vxm::starter
