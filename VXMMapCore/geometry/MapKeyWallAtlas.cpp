#include "VXMMapCore/geometry/MapKeyWallAtlas.h"

#include "Platform/base/Fatal.h"

namespace vxm::MapKeyWallAtlas {

MapAtlasOrigin spriteOrigin(MapKeyWallCellRole role, MapKeyWallOrientation orientation)
{
    const bool isVertical = orientation == MapKeyWallOrientation::vertical;
    switch (role) {
    case MapKeyWallCellRole::top: return isVertical ? verticalTopOrigin : horizontalLeftOrigin;
    case MapKeyWallCellRole::middle: return isVertical ? verticalMiddleOrigin : horizontalMiddleOrigin;
    case MapKeyWallCellRole::bottom: return isVertical ? verticalBottomOrigin : horizontalRightOrigin;
    case MapKeyWallCellRole::singleton: break;
    }
    fatal("Singleton key walls do not have an atlas sprite");
}

MapAtlasOrigin hudSpriteOrigin(Int index)
{
    require(index >= 0 && index < hudSpriteCount, "The key HUD sprite index is outside the atlas");
    return {cellSize * (index % columns), cellSize * (index / columns)};
}

}  // namespace vxm::MapKeyWallAtlas
