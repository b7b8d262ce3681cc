#pragma once

#include "VXMMapCore/model/MapCell.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace vxm {

/// A point in cell units: the cell (c, r) covers the closed square from (c, r) to (c + 1, r + 1).
struct MapSightPoint {
    double x = 0;
    double y = 0;

    bool operator==(const MapSightPoint&) const = default;
};

/// The area in line of sight from a point.
struct MapSightRegion {
    /// At least three corners, by increasing angle around the origin, so a fan from the origin covers the area.
    std::vector<MapSightPoint> polygon;

    bool operator==(const MapSightRegion&) const = default;
};

/// Answers line-of-sight questions for one level, at a cost that follows what is seen and not what the level holds.
class MapSightTopology {
public:
    /// Far above any level that is admitted for play.
    static constexpr Int maximumDimension = 4096;

    /// Both sides must be from 1 to `maximumDimension`, and every blocking cell must lie inside the map.
    MapSightTopology(Int width, Int height, std::set<MapCell> blockingCells);

    Int width() const { return width_; }
    Int height() const { return height_; }
    const std::set<MapCell>& blockingCells() const { return blockingCells_; }

    /// Lets sight through a cell, as when a wall opens.
    void unblock(MapCell cell);

    /// False for a cell outside the map.
    bool isBlocking(Int x, Int y) const { return contains(x, y) && grid_[std::size_t(y * width_ + x)] != 0; }
    bool contains(Int x, Int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    /// Nothing when the origin is not strictly inside the map, or lies on or in a blocking cell.
    std::optional<MapSightRegion> visibleRegion(MapSightPoint origin) const;

    /// A line that touches a blocking cell before it ends is blocked, even at a corner; the target itself may lie
    /// on a wall. False for an origin that has no visible region, and for a target outside the map.
    bool canSee(MapSightPoint origin, MapSightPoint target) const;

    bool operator==(const MapSightTopology& other) const { return width_ == other.width_ && grid_ == other.grid_; }

private:
    bool isVantagePoint(MapSightPoint point) const;

    Int width_;
    Int height_;
    std::set<MapCell> blockingCells_;
    std::vector<std::uint8_t> grid_;
};

}  // namespace vxm
