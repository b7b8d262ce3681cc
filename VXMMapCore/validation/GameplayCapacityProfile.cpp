#include "VXMMapCore/validation/GameplayCapacityProfile.h"

#include "VXMMapCore/geometry/MapAtlas.h"

namespace vxm::GameplayCapacityProfile {

namespace {

constexpr Int bytesPerPixel = 4;

Int divideRoundingUp(Int dividend, Int divisor)
{
    return dividend / divisor + (dividend % divisor != 0 ? 1 : 0);
}

}  // namespace

std::array<Count, 6> campaignCounts(const VXMMap& map, std::size_t referencedImageCount)
{
    return {{
        {"level", "levels", std::ssize(map.levels), maximumLevelCount},
        {"image", "images", static_cast<Int>(referencedImageCount), maximumImageCount},
        {"tile", "tile definitions", std::ssize(map.tiles), maximumTileDefinitionCount},
        {"mob", "mob definitions", std::ssize(map.mobs), maximumMobDefinitionCount},
        {"powerup", "powerup definitions", std::ssize(map.powerups), maximumPowerupDefinitionCount},
        {"soundEffect", "sound-effect definitions", std::ssize(map.soundEffects), maximumSoundEffectDefinitionCount},
    }};
}

Int placedItemCount(const MapLevel& level)
{
    // Every item is in memory, so the sum cannot overflow.
    std::size_t count = level.placements.size() + level.entities.size();
    for (const MapTrigger& trigger : level.triggers)
        count += 1 + trigger.cells.size() + trigger.action.spawns().size();
    return static_cast<Int>(count);
}

std::optional<Int> addingDecodedBytes(Int total, MapImageDimensions image)
{
    return checkedMultiply(image.width, image.height)
        .and_then([](Int pixels) { return checkedMultiply(pixels, bytesPerPixel); })
        .and_then([&](Int bytes) { return checkedAdd(total, bytes); });
}

std::optional<MapImageDimensions> floorExtent(const MapLevel& level)
{
    const auto width = checkedMultiply(level.width, MapAtlas::spriteSize);
    const auto height = checkedMultiply(level.height, MapAtlas::spriteSize);
    return width && height ? std::optional(MapImageDimensions{*width, *height}) : std::nullopt;
}

std::optional<Int> floorSpriteCount(MapImageDimensions extent, MapImageDimensions image)
{
    return checkedMultiply(divideRoundingUp(extent.width, image.width), divideRoundingUp(extent.height, image.height));
}

}  // namespace vxm::GameplayCapacityProfile
