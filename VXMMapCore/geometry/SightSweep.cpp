#include "VXMMapCore/geometry/SightSweep.h"

#include <algorithm>
#include <cmath>
#include <utility>

// The view is cut into four quarter turns. In each, a beam of rays advances one column of cells at a time, loses
// the rays that meet a wall, and splits around obstacles. Beams are followed depth first by rising slope, so the
// stretches of wall come out in the order of the polygon, and nothing behind a wall is ever looked at.

namespace vxm {
namespace {

/// Thinner beams are rounding noise, such as the gap between two corners that lie on one ray.
constexpr double thinnestBeam = 0x1p-45;
constexpr double samePointDistance = 1e-9;

bool isSamePoint(MapSightPoint a, MapSightPoint b)
{
    return std::abs(a.x - b.x) <= samePointDistance && std::abs(a.y - b.y) <= samePointDistance;
}

/// Puts the points of one wall exactly on its grid line, whichever ray found them.
double snapToGridLine(double coordinate)
{
    const double line = std::round(coordinate);
    return std::abs(coordinate - line) <= samePointDistance ? line : coordinate;
}

bool liesAlongWall(MapSightPoint before, MapSightPoint middle, MapSightPoint after)
{
    return (before.x == middle.x && middle.x == after.x && (middle.y - before.y) * (after.y - middle.y) > 0) ||
           (before.y == middle.y && middle.y == after.y && (middle.x - before.x) * (after.x - middle.x) > 0);
}

/// Collects the points of a closed outline and keeps its corners only.
class Outline {
public:
    void add(MapSightPoint point)
    {
        point = {snapToGridLine(point.x), snapToGridLine(point.y)};
        if (!points_.empty() && isSamePoint(points_.back(), point))
            return;
        if (points_.size() >= 2 && liesAlongWall(points_[points_.size() - 2], points_.back(), point))
            points_.pop_back();
        points_.push_back(point);
    }

    std::vector<MapSightPoint> close() &&
    {
        if (isSamePoint(points_.back(), points_.front()))
            points_.pop_back();
        if (liesAlongWall(points_.back(), points_[0], points_[1]))
            points_.erase(points_.begin());
        return std::move(points_);
    }

private:
    std::vector<MapSightPoint> points_;
};

enum class Heading { right, down, left, up };

/// The rays whose slopes lie between two bounds.
struct Beam {
    double low;
    double high;

    Beam clipped(double from, double to) const { return {std::max(low, from), std::min(high, to)}; }
    bool isEmpty() const { return high - low <= thinnestBeam; }
};

/// Sweeps one quarter turn, in a frame turned so that the heading is +x.
class QuarterSweep {
public:
    QuarterSweep(const MapSightTopology& topology, MapSightPoint origin, Heading heading, Outline& outline)
        : topology_(topology), heading_(heading), origin_(fromMap(origin)), outline_(outline)
    {
    }

    void sweep(Beam beam) { enterColumn(Int(std::floor(origin_.x)), beam); }

private:
    /// Splits the beam among the solid and open runs of cells that it meets at the column's near side.
    void enterColumn(Int column, Beam beam)
    {
        const double near = std::max(double(column) - origin_.x, 0.0);
        // No ray is steeper than 1, so one more row on each side holds all that the beam can touch.
        const Int firstRow = Int(std::floor(origin_.y + beam.low * near)) - 1;
        const Int endRow = Int(std::floor(origin_.y + beam.high * near)) + 2;

        for (Int top = firstRow, bottom = firstRow; top < endRow; top = bottom) {
            const bool solid = isSolid(column, top);
            while (bottom < endRow && isSolid(column, bottom) == solid)
                ++bottom;

            const bool opensAbove = top == firstRow;
            const bool opensBelow = bottom == endRow;
            const Beam part =
                beam.clipped(opensAbove ? beam.low : slope(top, near), opensBelow ? beam.high : slope(bottom, near));
            if (part.isEmpty())
                continue;
            if (solid)
                addFacingWall(column, near, part);
            else
                crossColumn(column, part, opensAbove ? noWall : top, opensBelow ? noWall : bottom);
        }
    }

    /// Carries the beam through an open run of cells that may end in a wall above and below.
    void crossColumn(Int column, Beam beam, Int top, Int bottom)
    {
        const double far = double(column + 1) - origin_.x;
        const double lowest = top == noWall ? beam.low : slope(top, far);
        const double highest = bottom == noWall ? beam.high : slope(bottom, far);

        addSideWall(column, top, beam.clipped(beam.low, lowest));
        if (const Beam rest = beam.clipped(lowest, highest); !rest.isEmpty())
            enterColumn(column + 1, rest);
        addSideWall(column, bottom, beam.clipped(highest, beam.high));
    }

    void addFacingWall(Int column, double distance, Beam beam)
    {
        for (const double raySlope : {beam.low, beam.high})
            outline_.add(toMap({double(column), origin_.y + raySlope * distance}));
    }

    void addSideWall(Int column, Int line, Beam beam)
    {
        if (beam.isEmpty())
            return;
        for (const double raySlope : {beam.low, beam.high}) {
            const double x = origin_.x + (double(line) - origin_.y) / raySlope;
            outline_.add(toMap({std::clamp(x, double(column), double(column + 1)), double(line)}));
        }
    }

    /// Infinite in the origin's own column, which leaves the whole beam to the run of cells around the origin.
    double slope(Int line, double distance) const { return (double(line) - origin_.y) / distance; }

    bool isSolid(Int column, Int row) const
    {
        const MapCell cell = toMapCell(column, row);
        return !topology_.contains(cell.x, cell.y) || topology_.isBlocking(cell.x, cell.y);
    }

    MapCell toMapCell(Int column, Int row) const
    {
        switch (heading_) {
        case Heading::right: return {column, row};
        case Heading::down: return {-row - 1, column};
        case Heading::left: return {-column - 1, -row - 1};
        case Heading::up: return {row, -column - 1};
        }
        std::unreachable();
    }

    MapSightPoint toMap(MapSightPoint point) const
    {
        switch (heading_) {
        case Heading::right: return point;
        case Heading::down: return {-point.y, point.x};
        case Heading::left: return {-point.x, -point.y};
        case Heading::up: return {point.y, -point.x};
        }
        std::unreachable();
    }

    /// Three more turns of the same size complete the circle.
    MapSightPoint fromMap(MapSightPoint point) const { return toMap(toMap(toMap(point))); }

    static constexpr Int noWall = intMin;

    const MapSightTopology& topology_;
    Heading heading_;
    MapSightPoint origin_;
    Outline& outline_;
};

}  // namespace

std::vector<MapSightPoint> sweepSightPolygon(const MapSightTopology& topology, MapSightPoint origin)
{
    Outline outline;
    QuarterSweep right(topology, origin, Heading::right, outline);
    right.sweep({0, 1});
    for (const Heading heading : {Heading::down, Heading::left, Heading::up})
        QuarterSweep(topology, origin, heading, outline).sweep({-1, 1});
    right.sweep({-1, 0});
    return std::move(outline).close();
}

}  // namespace vxm
