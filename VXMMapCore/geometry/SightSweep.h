#pragma once

#include "VXMMapCore/geometry/MapSightTopology.h"

namespace vxm {

/// The corners of the area seen from an origin that is inside the map and touches no blocking cell.
std::vector<MapSightPoint> sweepSightPolygon(const MapSightTopology& topology, MapSightPoint origin);

}  // namespace vxm
