#include "VXMMapCore/model/MapSoundEffect.h"

#include "Platform/base/Text.h"

namespace vxm {

bool MapSoundEffect::operator==(const MapSoundEffect& other) const
{
    return id == other.id && text::equal(displayName, other.displayName) && asset == other.asset &&
           mixLevel == other.mixLevel;
}

}  // namespace vxm
