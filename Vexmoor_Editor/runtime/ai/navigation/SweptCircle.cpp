#include "Vexmoor_Editor/runtime/ai/navigation/SweptCircle.h"

#include "Platform/base/Numbers.h"

#include <algorithm>
#include <array>

namespace vxm {
namespace {

/// From the nearest point of the rectangle; zero inside it.
Vector offsetFrom(const Rect& rect, Point point)
{
    return point - Point{std::clamp(point.x, rect.minX(), rect.maxX()), std::clamp(point.y, rect.minY(), rect.maxY())};
}

/// Whether the segment's bounding box comes within `reach` of the rectangle along both axes.
bool boxReaches(Point start, Point end, const Rect& rect, double reach)
{
    return rect.minX() - std::max(start.x, end.x) <= reach && std::min(start.x, end.x) - rect.maxX() <= reach &&
           rect.minY() - std::max(start.y, end.y) <= reach && std::min(start.y, end.y) - rect.maxY() <= reach;
}

bool staysBetween(double start, double end, double minimum, double maximum)
{
    if (minimum > maximum)
        return false;
    if (start < minimum)
        return end > start && end <= maximum;
    if (start > maximum)
        return end < start && end >= minimum;
    return end >= minimum && end <= maximum;
}

}  // namespace

double squaredDistanceToSegment(Point point, Point start, Point end)
{
    const Vector along = end - start;
    const double lengthSquared = along.lengthSquared();
    const double fraction = lengthSquared > 0 ? clamp01(dot(point - start, along) / lengthSquared) : 0;
    return (point - mix(start, end, fraction)).lengthSquared();
}

Rect SweptCircle::bounds() const
{
    return Rect::fromEdges(std::min(start.x, end.x) - radius, std::min(start.y, end.y) - radius,
                           std::max(start.x, end.x) + radius, std::max(start.y, end.y) + radius);
}

bool SweptCircle::intersects(const Rect& rect) const
{
    if (!boxReaches(start, end, rect, radius))
        return false;
    const double reachSquared = radius * radius;
    if (offsetFrom(rect, start).lengthSquared() <= reachSquared ||
        offsetFrom(rect, end).lengthSquared() <= reachSquared)
        return true;

    const std::array<Point, 4> corners{{{rect.minX(), rect.minY()},
                                        {rect.maxX(), rect.minY()},
                                        {rect.maxX(), rect.maxY()},
                                        {rect.minX(), rect.maxY()}}};
    std::size_t cornersOnTheLeft = 0;
    for (const Point corner : corners) {
        if (squaredDistanceToSegment(corner, start, end) <= reachSquared)
            return true;
        cornersOnTheLeft += cross(end - start, corner - start) > 0;
    }
    // With both ends and all corners out of reach, only a segment that runs right through is left.
    return cornersOnTheLeft > 0 && cornersOnTheLeft < corners.size() && boxReaches(start, end, rect, 0);
}

bool SweptCircle::isBlockedBy(const Rect& obstacle) const
{
    if (!intersects(obstacle))
        return false;
    const Vector away = offsetFrom(obstacle, start);
    const bool backsOut = away.lengthSquared() <= radius * radius &&
                          offsetFrom(obstacle, end).lengthSquared() > away.lengthSquared() &&
                          dot(end - start, away) > 0;
    return !backsOut;
}

bool SweptCircle::staysWithin(const Rect& area) const
{
    return staysBetween(start.x, end.x, area.minX() + radius, area.maxX() - radius) &&
           staysBetween(start.y, end.y, area.minY() + radius, area.maxY() - radius);
}

}  // namespace vxm
