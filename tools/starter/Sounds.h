#pragma once

#include "VXMMapCore/model/GameAudioConfiguration.h"
#include "VXMMapCore/model/MapSoundEffect.h"
#include "VXMMapCore/package/PackageTree.h"

namespace vxm::starter {

enum class MusicLength {
    full,    ///< a minute a track, which takes seconds to make
    oneBar,  ///< for tests and benchmarks
};

std::vector<MapSoundEffect> soundEffects();
GameAudioConfiguration gameAudio();

/// Every track and effect as an M4A file, by package path.
PackageFiles recordSounds(MusicLength length);

}  // namespace vxm::starter
