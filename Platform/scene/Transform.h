#pragma once

#include "Platform/base/Geometry.h"

namespace vxm {

/// An affine map of the plane: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Transform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest upright rectangle around the image of `rect`.
    Rect apply(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; the result then sends everything to the origin.
    Transform inverted() const;
    bool isUpright() const { return b == 0 && c == 0; }
    /// The factor by which lengths grow, averaged over both axes.
    double meanScale() const;

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const
    {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

/// The part of `whole` that a rectangle in unit coordinates stands for.
constexpr Rect portion(const Rect& whole, const Rect& unit)
{
    return {whole.x + unit.x * whole.width, whole.y + unit.y * whole.height, unit.width * whole.width,
            unit.height * whole.height};
}

}  // namespace vxm
