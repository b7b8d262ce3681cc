#pragma once

#include "Platform/base/Fatal.h"
#include "Platform/base/Numbers.h"

#include <array>

/// The layout of the flag image: a horizontal strip of square sprites.
namespace vxm::WADFlagAtlas {

inline constexpr Int spriteSize = 16;
inline constexpr Int spriteCount = 3;
inline constexpr Int atlasWidth = spriteCount * spriteSize;
inline constexpr Int atlasHeight = spriteSize;

/// In strip order; `game` is the flag drawn in the world.
enum class Sprite { game, hudActive, hudInactive };

inline constexpr std::array allSprites{Sprite::game, Sprite::hudActive, Sprite::hudInactive};

/// The left edge of a sprite; the index must be below `spriteCount`.
inline Int atlasOffsetX(Int index)
{
    require(index >= 0 && index < spriteCount, "The flag sprite index is outside the atlas");
    return index * spriteSize;
}

inline Int atlasOffsetX(Sprite sprite)
{
    return atlasOffsetX(static_cast<Int>(sprite));
}

}  // namespace vxm::WADFlagAtlas
