#pragma once

#include "Platform/base/Geometry.h"

#include <optional>
#include <vector>

namespace vxm {

/// Outlines made of straight segments; curves are flattened when they are made.
class Path {
public:
    struct Contour {
        std::vector<Point> points;
        bool isClosed = false;

        bool operator==(const Contour&) const = default;
    };

    static Path rectangle(const Rect& rect);
    /// The radius is limited to half the shorter side.
    static Path roundedRectangle(const Rect& rect, double cornerRadius);
    static Path circle(Point center, double radius);
    static Path polygon(std::vector<Point> points);

    /// Adds an open contour through the points.
    void addLines(std::vector<Point> points);
    void addPolygon(std::vector<Point> points);

    const std::vector<Contour>& contours() const { return contours_; }
    bool empty() const { return contours_.empty(); }
    std::optional<Rect> bounds() const;
    /// By the non-zero winding rule, with every contour taken as closed.
    bool contains(Point point) const;

    bool operator==(const Path&) const = default;

private:
    void add(std::vector<Point> points, bool isClosed);

    std::vector<Contour> contours_;
};

}  // namespace vxm
