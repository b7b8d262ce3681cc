#include "VXMMapCore/model/MapTile.h"

#include "Platform/base/Text.h"

namespace vxm {

bool MapTile::operator==(const MapTile& other) const
{
    return id == other.id && text::equal(displayName, other.displayName) && imagePath == other.imagePath &&
           source == other.source && collidable == other.collidable && blocksVision == other.blocksVision;
}

}  // namespace vxm
