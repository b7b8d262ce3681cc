#include "VXMMapCore/geometry/MapSightTopology.h"

#include "Platform/base/Fatal.h"
#include "VXMMapCore/geometry/SightSweep.h"

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

constexpr double tolerance = 0x1p-43;

Int floorToCell(double coordinate)
{
    return Int(std::floor(coordinate));
}

/// A line of sight seen along one axis; `direction` is a unit vector.
struct AxisRay {
    double origin;
    double direction;
    double lateralOrigin;
    double lateralDirection;
    double length;
};

/// Whether the ray enters a blocking cell through one of the grid lines that lie across its axis.
template <typename IsBlocking>
bool entersWall(const AxisRay& ray, IsBlocking isBlocking)
{
    if (std::abs(ray.direction) <= tolerance)
        return false;

    const bool ascending = ray.direction > 0;
    const Int step = ascending ? 1 : -1;
    for (Int line = floorToCell(ray.origin) + (ascending ? 1 : 0);; line += step) {
        const double distance = (double(line) - ray.origin) / ray.direction;
        if (ray.length <= distance + tolerance * std::max(distance, 1.0))
            return false;

        const double lateral = ray.lateralOrigin + ray.lateralDirection * distance;
        const double margin = tolerance * std::max({1.0, ray.origin, ray.lateralOrigin, double(line), lateral});
        const Int entered = ascending ? line : line - 1;
        if (isBlocking(entered, floorToCell(lateral - margin)) || isBlocking(entered, floorToCell(lateral + margin)))
            return true;
    }
}

}  // namespace

MapSightTopology::MapSightTopology(Int width, Int height, std::set<MapCell> blockingCells)
    : width_(width), height_(height), blockingCells_(std::move(blockingCells))
{
    require(width >= 1 && width <= maximumDimension && height >= 1 && height <= maximumDimension,
            "Sight topology requires the size of a playable level");
    grid_.resize(std::size_t(width * height));
    for (const MapCell cell : blockingCells_) {
        require(contains(cell.x, cell.y), "Sight-blocking cells must lie inside the map");
        grid_[std::size_t(cell.y * width + cell.x)] = 1;
    }
}

void MapSightTopology::unblock(MapCell cell)
{
    if (blockingCells_.erase(cell) > 0)
        grid_[std::size_t(cell.y * width_ + cell.x)] = 0;
}

bool MapSightTopology::isVantagePoint(MapSightPoint point) const
{
    const bool isInside = point.x > 0 && point.x < double(width_) && point.y > 0 && point.y < double(height_);
    if (!isInside)
        return false;

    // A point on a grid line touches the cells on both of its sides.
    const Int right = floorToCell(point.x);
    const Int left = Int(std::ceil(point.x)) - 1;
    const Int below = floorToCell(point.y);
    const Int above = Int(std::ceil(point.y)) - 1;
    return !isBlocking(left, above) && !isBlocking(right, above) && !isBlocking(left, below) &&
           !isBlocking(right, below);
}

std::optional<MapSightRegion> MapSightTopology::visibleRegion(MapSightPoint origin) const
{
    if (!isVantagePoint(origin))
        return std::nullopt;
    return MapSightRegion{sweepSightPolygon(*this, origin)};
}

bool MapSightTopology::canSee(MapSightPoint origin, MapSightPoint target) const
{
    const bool targetIsInside =
        target.x >= 0 && target.x <= double(width_) && target.y >= 0 && target.y <= double(height_);
    if (!targetIsInside || !isVantagePoint(origin))
        return false;

    const double length = std::hypot(target.x - origin.x, target.y - origin.y);
    if (length <= 0)
        return true;

    const double dx = (target.x - origin.x) / length;
    const double dy = (target.y - origin.y) / length;
    return !entersWall({origin.x, dx, origin.y, dy, length}, [&](Int x, Int y) { return isBlocking(x, y); }) &&
           !entersWall({origin.y, dy, origin.x, dx, length}, [&](Int y, Int x) { return isBlocking(x, y); });
}

}  // namespace vxm
