#pragma once

#include "VXMMapCore/diagnostics/MapDiagnostic.h"
#include "VXMMapCore/package/MapImageSource.h"

/// The campaign check: everything that keeps a valid campaign from being played, and all that looks doubtful in it.
/// It never fails, and any thread may run it. An image that is not in the dimension table counts as missing.
namespace vxm::MapDiagnostics {

/// Every finding, sorted. A level's cells are examined again only when it, its place or the definitions change.
MapDiagnosticList diagnostics(const VXMMap& map, const MapImageDimensionTable& imageDimensions);

bool containsNoErrors(const VXMMap& map, const MapImageDimensionTable& imageDimensions);

/// "Level 3" for the third level; it must be in the campaign.
std::string levelLabel(const MapLevel& level, const VXMMap& map);

}  // namespace vxm::MapDiagnostics
