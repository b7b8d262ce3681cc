#include "Platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace vxm {

Rect Transform::apply(const Rect& rect) const
{
    const Point origin = apply(Point{rect.x, rect.y});
    const Vector across{a * rect.width, b * rect.width};
    const Vector up{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.dx, 0.0) + std::min(up.dx, 0.0),
            origin.y + std::min(across.dy, 0.0) + std::min(up.dy, 0.0), std::abs(across.dx) + std::abs(up.dx),
            std::abs(across.dy) + std::abs(up.dy)};
}

Transform Transform::inverted() const
{
    const double determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, 0, 0};
    const Transform linear{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    return linear * translation(-tx, -ty);
}

double Transform::meanScale() const
{
    return std::sqrt(std::abs(a * d - b * c));
}

}  // namespace vxm
