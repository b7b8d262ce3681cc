#pragma once

#include "VXMMapCore/geometry/MapAtlas.h"
#include "VXMMapCore/model/MapImageDimensions.h"

namespace vxm {

/// The size of the image of an autotile, a key wall or a touch wall.
inline constexpr MapImageDimensions fixedAtlasDimensions{64, 64};

constexpr bool isFixedAtlas(MapImageDimensions image)
{
    return image == fixedAtlasDimensions;
}

/// One row of at least four whole frames.
constexpr bool isLaserStrip(MapImageDimensions image)
{
    constexpr Int frame = MapAtlas::spriteSize;
    constexpr Int fewestFrames = 4;
    return image.width >= fewestFrames * frame && image.width % frame == 0 && image.height == frame;
}

}  // namespace vxm
