#include "VXMMapCore/model/MapPowerup.h"

#include "Platform/base/Text.h"

namespace vxm {

bool MapPowerup::operator==(const MapPowerup& other) const
{
    return id == other.id && text::equal(displayName, other.displayName) && imagePath == other.imagePath &&
           x == other.x && y == other.y && effect == other.effect && pickupSoundEffectID == other.pickupSoundEffectID;
}

}  // namespace vxm
