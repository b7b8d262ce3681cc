#include "VXMMapCore/model/GameplayConfiguration.h"

#include "VXMMapCore/model/MapError.h"

#include <cmath>

namespace vxm {

void GameplayHUDItemConfiguration::validate(std::string_view path, SpriteRange spriteRange) const
{
    if (spriteIndex < spriteRange.lowerBound || spriteIndex >= spriteRange.upperBound) {
        throw MapError::invalidMapField(fmt::format("{}.spriteIndex", path),
                                        fmt::format("Expected a sprite index from {} through {}.",
                                                    spriteRange.lowerBound, spriteRange.upperBound - 1));
    }
    if (!std::isfinite(alpha) || alpha < 0 || alpha > 1)
        throw MapError::invalidMapField(fmt::format("{}.alpha", path), "Expected a finite number from 0 through 1.");
}

}  // namespace vxm
