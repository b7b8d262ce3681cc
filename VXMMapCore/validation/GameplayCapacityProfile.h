#pragma once

#include "VXMMapCore/model/MapImageDimensions.h"
#include "VXMMapCore/model/VXMMap.h"

#include <array>
#include <optional>

/// The most that the game can hold, and how a campaign is measured against it. A value may equal its limit.
namespace vxm::GameplayCapacityProfile {

inline constexpr Int maximumLevelCount = 128;
inline constexpr Int maximumImageCount = 256;
inline constexpr Int maximumTileDefinitionCount = 4096;
inline constexpr Int maximumMobDefinitionCount = 1024;
inline constexpr Int maximumPowerupDefinitionCount = 1024;
inline constexpr Int maximumSoundEffectDefinitionCount = 8192;
inline constexpr Int maximumDecodedImageBytes = 64 * 1024 * 1024;
inline constexpr Int maximumImageDimension = 8192;
inline constexpr Int maximumLevelDimension = 128;
inline constexpr Int maximumLevelCellCount = 16384;
inline constexpr Int maximumPlacedItemCount = 16384;
inline constexpr Int maximumFloorSpriteCount = 16384;

/// How many of one thing a campaign has.
struct Count {
    /// The thing in the singular, as a diagnostic's code spells it.
    std::string_view key;
    /// The things, as messages name them.
    std::string_view resource;
    Int value;
    Int limit;
};

/// Levels, referenced images, and tile, mob, powerup and sound-effect definitions.
std::array<Count, 6> campaignCounts(const VXMMap& map, std::size_t referencedImageCount);

/// Placements, entities, triggers, and the triggers' cells and spawns.
Int placedItemCount(const MapLevel& level);

// These give nothing for a result that an integer cannot hold.

std::optional<Int> addingDecodedBytes(Int total, MapImageDimensions image);
/// The level's size in pixels.
std::optional<MapImageDimensions> floorExtent(const MapLevel& level);
/// How many copies of the image cover the extent. The image's sides must be positive.
std::optional<Int> floorSpriteCount(MapImageDimensions extent, MapImageDimensions image);

}  // namespace vxm::GameplayCapacityProfile
