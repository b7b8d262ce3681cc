#pragma once

#include <algorithm>
#include <cmath>

namespace vxm {

/// A displacement or a velocity in the plane.
struct Vector {
    double dx = 0;
    double dy = 0;

    /// The unit vector `angle` radians counter-clockwise from +x.
    static Vector fromAngle(double angle) { return {std::cos(angle), std::sin(angle)}; }

    double length() const { return std::hypot(dx, dy); }
    constexpr double lengthSquared() const { return dx * dx + dy * dy; }
    double angle() const { return std::atan2(dy, dx); }
    bool isFinite() const { return std::isfinite(dx) && std::isfinite(dy); }

    /// The zero vector stays zero.
    Vector normalized() const
    {
        const double magnitude = length();
        return magnitude > 0 ? *this / magnitude : Vector{};
    }

    Vector rotated(double angle) const
    {
        const Vector turn = fromAngle(angle);
        return {dx * turn.dx - dy * turn.dy, dx * turn.dy + dy * turn.dx};
    }

    /// A quarter turn counter-clockwise.
    constexpr Vector perpendicular() const { return {-dy, dx}; }

    constexpr Vector operator-() const { return {-dx, -dy}; }
    constexpr Vector operator+(Vector other) const { return {dx + other.dx, dy + other.dy}; }
    constexpr Vector operator-(Vector other) const { return {dx - other.dx, dy - other.dy}; }
    constexpr Vector operator*(double factor) const { return {dx * factor, dy * factor}; }
    constexpr Vector operator/(double divisor) const { return {dx / divisor, dy / divisor}; }
    constexpr Vector& operator+=(Vector other) { return *this = *this + other; }
    constexpr Vector& operator-=(Vector other) { return *this = *this - other; }
    bool operator==(const Vector&) const = default;
};

constexpr double dot(Vector a, Vector b)
{
    return a.dx * b.dx + a.dy * b.dy;
}

constexpr double cross(Vector a, Vector b)
{
    return a.dx * b.dy - a.dy * b.dx;
}

/// A position in the plane.
struct Point {
    double x = 0;
    double y = 0;

    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }

    constexpr Point operator+(Vector offset) const { return {x + offset.dx, y + offset.dy}; }
    constexpr Point operator-(Vector offset) const { return {x - offset.dx, y - offset.dy}; }
    constexpr Vector operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point& operator+=(Vector offset) { return *this = *this + offset; }
    bool operator==(const Point&) const = default;
};

inline double distance(Point a, Point b)
{
    return (b - a).length();
}

constexpr Point mix(Point from, Point to, double amount)
{
    return from + (to - from) * amount;
}

/// An extent in points.
struct Size {
    double width = 0;
    double height = 0;

    bool isFinite() const { return std::isfinite(width) && std::isfinite(height); }
    /// Also for a side that is not a number.
    constexpr bool isEmpty() const
    {
        const bool hasArea = width > 0 && height > 0;
        return !hasArea;
    }

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

/// Finite, with both sides above zero.
inline bool isFinitePositive(Size size)
{
    return size.isFinite() && !size.isEmpty();
}

/// An extent in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr Size toSize() const { return {static_cast<double>(width), static_cast<double>(height)}; }
    bool operator==(const PixelSize&) const = default;
};

/// A half-open, axis-aligned rectangle: it holds its minimum edges and not its maximum ones.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect at(Point origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    static constexpr Rect centered(Point center, Size size)
    {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    static constexpr Rect fromEdges(double minX, double minY, double maxX, double maxY)
    {
        return {minX, minY, maxX - minX, maxY - minY};
    }

    constexpr double minX() const { return x; }
    constexpr double midX() const { return x + width / 2; }
    constexpr double maxX() const { return x + width; }
    constexpr double minY() const { return y; }
    constexpr double midY() const { return y + height / 2; }
    constexpr double maxY() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point center() const { return {midX(), midY()}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool isEmpty() const { return size().isEmpty(); }
    bool isFinite() const { return origin().isFinite() && size().isFinite(); }

    constexpr bool contains(Point p) const { return p.x >= x && p.x < maxX() && p.y >= y && p.y < maxY(); }

    constexpr bool contains(const Rect& other) const
    {
        return other.x >= x && other.maxX() <= maxX() && other.y >= y && other.maxY() <= maxY();
    }

    /// Rectangles that only touch do not intersect.
    constexpr bool intersects(const Rect& other) const
    {
        return x < other.maxX() && other.x < maxX() && y < other.maxY() && other.y < maxY();
    }

    /// The zero rectangle when the two do not intersect.
    constexpr Rect intersection(const Rect& other) const
    {
        if (!intersects(other))
            return {};
        return fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(maxX(), other.maxX()),
                         std::min(maxY(), other.maxY()));
    }

    constexpr Rect united(const Rect& other) const
    {
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(maxX(), other.maxX()),
                         std::max(maxY(), other.maxY()));
    }

    /// Negative amounts grow the rectangle.
    constexpr Rect inset(double dx, double dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    constexpr Rect offset(Vector by) const { return {x + by.dx, y + by.dy, width, height}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace vxm
