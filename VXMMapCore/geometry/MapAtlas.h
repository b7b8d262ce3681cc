#pragma once

#include "Platform/base/Geometry.h"
#include "Platform/base/Numbers.h"

namespace vxm {

/// A sprite's top-left pixel in its image, with rows counted from the top.
struct MapAtlasOrigin {
    Int x = 0;
    Int y = 0;

    bool operator==(const MapAtlasOrigin&) const = default;
};

/// Cuts square sprites out of images.
namespace MapAtlas {

/// The side of every tile, wall, mob and powerup sprite, in pixels.
inline constexpr Int spriteSize = 16;

/// The square at a pixel position as fractions of the image, measured from the image's bottom left.
constexpr Rect normalizedRect(Int x, Int y, Int side, Int imageWidth, Int imageHeight)
{
    const auto fraction = [](Int part, Int whole) { return static_cast<double>(part) / static_cast<double>(whole); };
    return {fraction(x, imageWidth), fraction(imageHeight - y - side, imageHeight), fraction(side, imageWidth),
            fraction(side, imageHeight)};
}

}  // namespace MapAtlas

}  // namespace vxm
