#include "tests/support/BruteForceSight.h"

namespace vxm::test {

namespace {

constexpr double tolerance = 1e-12;

}  // namespace

BruteForceSight::BruteForceSight(const MapSightTopology& topology)
{
    addSegments(topology, true);
    addSegments(topology, false);
}

void BruteForceSight::addSegments(const MapSightTopology& topology, bool isVertical)
{
    const auto cellAt = [&](Int line, Int along) { return isVertical ? MapCell{line, along} : MapCell{along, line}; };
    const auto isSolid = [&](MapCell cell) {
        return !topology.contains(cell.x, cell.y) || topology.isBlocking(cell.x, cell.y);
    };
    // Which way the edge faces, or zero where there is no wall. Only edges that face the same way merge.
    const auto facing = [&](Int line, Int along) {
        return isSolid(cellAt(line - 1, along)) - isSolid(cellAt(line, along));
    };

    const MapCell extent = cellAt(topology.width(), topology.height());
    for (Int line = 0; line <= extent.x; ++line) {
        for (Int from = 0, to = 0; from < extent.y; from = to) {
            while (to < extent.y && facing(line, to) == facing(line, from))
                ++to;
            if (facing(line, from) != 0) {
                segments_.push_back({isVertical, double(line), double(from), double(to)});
                corners_.insert({cellAt(line, from), cellAt(line, to)});
            }
        }
    }
}

BruteForceSight::Hit BruteForceSight::nearestHit(MapSightPoint origin, double dx, double dy) const
{
    Hit nearest{nullptr, infinity};
    for (const Segment& segment : segments_) {
        const double distance = segment.isVertical ? (segment.line - origin.x) / dx : (segment.line - origin.y) / dy;
        const double along = segment.isVertical ? origin.y + dy * distance : origin.x + dx * distance;
        if (distance >= 0 && distance < nearest.distance && along >= segment.from - tolerance &&
            along <= segment.to + tolerance)
            nearest = {&segment, distance};
    }
    return nearest;
}

std::vector<MapSightPoint> BruteForceSight::polygon(MapSightPoint origin) const
{
    std::vector<double> angles;
    for (const MapCell corner : corners_)
        angles.push_back(std::atan2(double(corner.y) - origin.y, double(corner.x) - origin.x));
    std::ranges::sort(angles);
    angles.push_back(angles.front() + 2 * pi);

    // Between two neighbouring corners the same wall is seen throughout.
    std::vector<MapSightPoint> points;
    for (std::size_t index = 0; index + 1 < angles.size(); ++index) {
        if (angles[index + 1] - angles[index] <= tolerance)
            continue;
        const double middle = (angles[index] + angles[index + 1]) / 2;
        const Segment& wall = *nearestHit(origin, std::cos(middle), std::sin(middle)).segment;
        for (const double angle : {angles[index], angles[index + 1]}) {
            const double dx = std::cos(angle);
            const double dy = std::sin(angle);
            const double distance = wall.isVertical ? (wall.line - origin.x) / dx : (wall.line - origin.y) / dy;
            points.push_back({origin.x + dx * distance, origin.y + dy * distance});
        }
    }
    return points;
}

bool BruteForceSight::canSee(MapSightPoint origin, MapSightPoint target) const
{
    const double length = std::hypot(target.x - origin.x, target.y - origin.y);
    return length == 0 ||
           length <=
               nearestHit(origin, (target.x - origin.x) / length, (target.y - origin.y) / length).distance + tolerance;
}

}  // namespace vxm::test
