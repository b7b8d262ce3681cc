#pragma once

#include "VXMMapCore/package/MapImageSource.h"

namespace vxm {

/// Checks that a campaign that has passed `validateForGameplay` is within the game's limits and complete for play.
/// Throws `MapError` for the first problem, in a fixed order.
void validateGameplayCapacity(const VXMMap& map, const MapImageDimensionTable& imageDimensions);

}  // namespace vxm
