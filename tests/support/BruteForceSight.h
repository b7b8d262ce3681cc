#pragma once

#include "VXMMapCore/geometry/MapSightTopology.h"

namespace vxm::test {

/// Line of sight worked out the plain way, every ray against every wall segment, to check and time the real one by.
class BruteForceSight {
public:
    explicit BruteForceSight(const MapSightTopology& topology);

    // The origin must be inside the map and touch no blocking cell.
    std::vector<MapSightPoint> polygon(MapSightPoint origin) const;
    bool canSee(MapSightPoint origin, MapSightPoint target) const;

private:
    /// A stretch of one grid line.
    struct Segment {
        bool isVertical;
        double line;
        double from;
        double to;
    };

    struct Hit {
        const Segment* segment;
        double distance;
    };

    void addSegments(const MapSightTopology& topology, bool isVertical);
    Hit nearestHit(MapSightPoint origin, double dx, double dy) const;

    std::vector<Segment> segments_;
    std::set<MapCell> corners_;
};

}  // namespace vxm::test
