#pragma once

#include "Platform/base/Identifier.h"
#include "VXMMapCore/model/AudioMixLevel.h"
#include "VXMMapCore/model/WADAssetPath.h"

#include <string>

namespace vxm {

/// A named sound cue: one sound file at one level.
struct MapSoundEffect {
    Identifier id;
    std::string displayName;
    WADSoundEffectPath asset;
    AudioMixLevel mixLevel{};

    bool operator==(const MapSoundEffect& other) const;
};

}  // namespace vxm
