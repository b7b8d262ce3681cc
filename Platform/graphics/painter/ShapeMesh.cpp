#include "Platform/graphics/painter/ShapeMesh.h"

#include <algorithm>

namespace vxm::painter {
namespace {

/// An edge fades from this many pixels inside it to as many outside.
constexpr double fringe = 0.5;
/// A sharp corner's tip reaches at most this many half widths from it.
constexpr double miterLimit = 4;

/// A contour in pixels of the target.
struct Outline {
    std::vector<Point> points;
    bool isClosed = false;

    Outline(const Path::Contour& contour, const Transform& transform) : isClosed(contour.isClosed)
    {
        points.reserve(contour.points.size());
        for (const Point point : contour.points)
            points.push_back(transform.apply(point));
    }

    std::size_t segmentCount() const { return isClosed ? points.size() : points.size() - 1; }

    Vector direction(std::size_t segment) const
    {
        return (points[(segment + 1) % points.size()] - points[segment]).normalized();
    }

    /// The displacement of a point that moves both of its segments one pixel to the left.
    Vector miter(std::size_t index) const
    {
        const std::size_t last = segmentCount() - 1;
        const std::size_t before = index > 0 ? index - 1 : (isClosed ? last : 0);
        const Vector mean = (direction(before) + direction(std::min(index, last))).perpendicular() / 2;
        return mean / std::max(mean.lengthSquared(), 1 / (miterLimit * miterLimit));
    }

    bool isCounterclockwise() const
    {
        double area = 0;
        for (std::size_t index = 2; index < points.size(); ++index)
            area += cross(points[index - 1] - points[0], points[index] - points[0]);
        return area > 0;
    }

    void extendEnds(double length)
    {
        const Vector first = direction(0);
        const Vector last = direction(segmentCount() - 1);
        points.front() += first * -length;
        points.back() += last * length;
    }
};

/// A line of vertices that runs beside an outline.
struct Rail {
    double leftOffset = 0;
    Tint tint{};
};

/// The bands between neighbouring rails. The vertex of rail r at point p has the index p × (number of rails) + r.
struct Ribbon {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    Ribbon(const Outline& outline, std::span<const Rail> rails)
    {
        for (std::size_t index = 0; index < outline.points.size(); ++index) {
            const Vector miter = outline.miter(index);
            for (const Rail& rail : rails) {
                const Point point = outline.points[index] + miter * rail.leftOffset;
                vertices.push_back(
                    {.position = {static_cast<float>(point.x), static_cast<float>(point.y)}, .tint = rail.tint});
            }
        }
        for (std::size_t segment = 0; segment < outline.segmentCount(); ++segment) {
            for (std::size_t rail = 0; rail + 1 < rails.size(); ++rail) {
                const auto from = static_cast<std::uint32_t>(segment * rails.size() + rail);
                const auto to = static_cast<std::uint32_t>((from + rails.size()) % vertices.size());
                indices.insert(indices.end(), {from, to, from + 1, from + 1, to, to + 1});
            }
        }
    }
};

void addFill(DrawList& list, const Outline& outline, Tint tint, const Material& material)
{
    const double inwards = outline.isCounterclockwise() ? fringe : -fringe;
    const std::array rails{Rail{inwards, tint}, Rail{-inwards}};
    Ribbon ribbon(outline, rails);
    const auto stride = static_cast<std::uint32_t>(rails.size());
    for (std::uint32_t point = 2; point < outline.points.size(); ++point)
        ribbon.indices.insert(ribbon.indices.end(), {0, (point - 1) * stride, point * stride});
    list.addTriangles(ribbon.vertices, ribbon.indices, material);
}

void addLine(DrawList& list, Outline outline, const ShapeNode& shape, const DrawItem& item)
{
    // A line thinner than a pixel is drawn a pixel wide, and fainter.
    const double width = shape.lineWidth() * item.transform.meanScale();
    const double half = std::max(width, 1.0) / 2;
    const Tint tint = makeTint(shape.strokeColor(), item.alpha * std::min(width, 1.0));
    if (!outline.isClosed && shape.lineCap() == LineCap::square)
        outline.extendEnds(half);
    const std::array rails{Rail{half + fringe}, Rail{half - fringe, tint}, Rail{fringe - half, tint},
                           Rail{-half - fringe}};
    const Ribbon ribbon(outline, rails);
    list.addTriangles(ribbon.vertices, ribbon.indices, {.clip = item.clip});
}

}  // namespace

void addShape(DrawList& list, const ShapeNode& shape, const DrawItem& item)
{
    for (const Path::Contour& contour : shape.path().contours()) {
        if (contour.isClosed && shape.fillColor().alpha > 0)
            addFill(list, {contour, item.transform}, makeTint(shape.fillColor(), item.alpha), {.clip = item.clip});
    }
    if (shape.strokeColor().alpha <= 0 || shape.lineWidth() <= 0)
        return;
    for (const Path::Contour& contour : shape.path().contours())
        addLine(list, {contour, item.transform}, shape, item);
}

}  // namespace vxm::painter
