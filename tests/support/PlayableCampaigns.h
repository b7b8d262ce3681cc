#pragma once

#include "VXMMapCore/package/VXMWAD.h"

#include <string_view>
#include <vector>

namespace vxm::test {

// Campaigns that pass admission. Their tiles are "wall", "decal", "laser", "door" (a key wall) and "gate" (a touch
// wall); their mobs "chaser" and "turret"; their powerups "health" and "fragment"; their one sound effect "beep".

/// A level drawn as rows of text, with its music chosen:
///
///     # wall    B breach panel    , decal    L laser    D door    G gate
///     S start   E exit    F flag    k key    c chaser    t turret    h health    u upgrade fragment
///
/// Any other character is bare floor.
MapLevel drawnLevel(const std::vector<std::string_view>& rows);

/// The measure of the benchmarks: 128 by 128 cells with 8,000 placements, 1,000 of them free-standing pillars, and
/// 16 enemies around the start. Odd rows and columns hold no pillar. The same seed gives the same level.
MapLevel fullLevel(std::uint64_t seed = 1);

/// A full level at the item limit: bare floor painted row by row until it holds 16,384 placements and entities.
MapLevel capacityLevel(std::uint64_t seed = 1);

VXMMap playableCampaign(std::vector<MapLevel> levels);
/// Of `levelCount` different full levels.
VXMMap fullCampaign(std::size_t levelCount);
/// Of `levelCount` different levels at the item limit.
VXMMap capacityCampaign(std::size_t levelCount);

/// The images that these campaigns reference, as real PNG files. There is no audio, font or runtime image.
PackageFiles playableCampaignImages();
VXMWAD packageWithImages(VXMMap campaign);

}  // namespace vxm::test
