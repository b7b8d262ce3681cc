#pragma once

#include "VXMMapCore/diagnostics/MapDiagnostic.h"
#include "VXMMapCore/package/MapImageSource.h"

namespace vxm::MapDiagnostics {

// Where a campaign goes beyond what the game can hold. All of these are errors.

/// The campaign's counts, its images one by one, and the memory they take together.
MapDiagnosticList capacityDiagnostics(const VXMMap& map, const MapImageDimensionTable& imageDimensions);

/// The level's sides and its cell count. When there is none, it is safe to walk the level's area.
MapDiagnosticList levelSizeDiagnostics(const MapLevel& level, std::string_view label);
MapDiagnosticList placedItemDiagnostics(const MapLevel& level, std::string_view label);
MapDiagnosticList floorSpriteDiagnostics(const MapLevel& level, std::string_view label,
                                         const MapImageDimensionTable& imageDimensions);

}  // namespace vxm::MapDiagnostics
