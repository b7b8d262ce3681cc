#include "Platform/scene/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vxm {
namespace {

constexpr double quarterTurn = std::numbers::pi / 2;

/// Keeps the chords within about a fiftieth of a point of the arc.
int segmentsPerQuarter(double radius)
{
    return static_cast<int>(std::clamp(std::ceil(4 * std::sqrt(radius)), 3.0, 64.0));
}

}  // namespace

Path Path::rectangle(const Rect& rect)
{
    return polygon({{rect.minX(), rect.minY()},
                    {rect.maxX(), rect.minY()},
                    {rect.maxX(), rect.maxY()},
                    {rect.minX(), rect.maxY()}});
}

Path Path::roundedRectangle(const Rect& rect, double cornerRadius)
{
    const double radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    if (!(radius > 0))
        return rectangle(rect);

    const Point centers[] = {{rect.maxX() - radius, rect.maxY() - radius},
                             {rect.minX() + radius, rect.maxY() - radius},
                             {rect.minX() + radius, rect.minY() + radius},
                             {rect.maxX() - radius, rect.minY() + radius}};
    const int segments = segmentsPerQuarter(radius);
    std::vector<Point> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int index = 0; index <= segments; ++index) {
            const double angle = (corner + static_cast<double>(index) / segments) * quarterTurn;
            points.push_back(centers[corner] + Vector::fromAngle(angle) * radius);
        }
    }
    return polygon(std::move(points));
}

Path Path::circle(Point center, double radius)
{
    return roundedRectangle({center.x - radius, center.y - radius, 2 * radius, 2 * radius}, radius);
}

Path Path::polygon(std::vector<Point> points)
{
    Path path;
    path.addPolygon(std::move(points));
    return path;
}

void Path::addLines(std::vector<Point> points)
{
    add(std::move(points), false);
}

void Path::addPolygon(std::vector<Point> points)
{
    add(std::move(points), true);
}

// A segment without length has no direction to stroke it by.
void Path::add(std::vector<Point> points, bool isClosed)
{
    const auto coincide = [](Point first, Point second) {
        constexpr double tolerance = 1e-9;
        return std::abs(first.x - second.x) < tolerance && std::abs(first.y - second.y) < tolerance;
    };
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (isClosed && points.size() > 1 && coincide(points.front(), points.back()))
        points.pop_back();
    if (points.size() > 1)
        contours_.push_back({std::move(points), isClosed});
}

std::optional<Rect> Path::bounds() const
{
    if (empty())
        return std::nullopt;
    Point low = contours_.front().points.front();
    Point high = low;
    for (const Contour& contour : contours_) {
        for (const Point point : contour.points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Path::contains(Point point) const
{
    int winding = 0;
    for (const Contour& contour : contours_) {
        Point from = contour.points.back();
        for (const Point to : contour.points) {
            const double side = (to.x - from.x) * (point.y - from.y) - (point.x - from.x) * (to.y - from.y);
            if (from.y <= point.y && to.y > point.y && side > 0)
                ++winding;
            else if (from.y > point.y && to.y <= point.y && side < 0)
                --winding;
            from = to;
        }
    }
    return winding != 0;
}

}  // namespace vxm
