#pragma once

#include "VXMMapCore/package/MapImageSource.h"
#include "VXMMapCore/validation/LevelNumbering.h"

namespace vxm {

/// Checks that a campaign that has passed `validateForGameplay` is within the game's limits and complete for play.
/// Throws `MapError` for the first problem, in a fixed order.
void validateGameplayCapacity(const VXMMap& map, const MapImageDimensionTable& imageDimensions,
                              LevelNumbering numbering = {});

/// The part of that check that makes a level safe to walk: its sides and its cell count.
void validateLevelArea(const MapLevel& level, std::string_view label);

}  // namespace vxm
