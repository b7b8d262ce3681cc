#pragma once

#include "Platform/base/Geometry.h"

#include <cmath>

namespace vxm {

/// Hits and shields animate in whole frames of this rate, whatever the display's.
inline constexpr double effectFrameRate = 30;

inline bool isFiniteNonnegative(double value)
{
    return std::isfinite(value) && value >= 0;
}

inline bool isFinitePositive(double value)
{
    return std::isfinite(value) && value > 0;
}

inline bool isFinitePositive(Size size)
{
    return size.isFinite() && !size.isEmpty();
}

/// Keeps small squares crisp. Halves go away from zero.
inline Point roundedToWholePoints(Point point)
{
    return {std::round(point.x), std::round(point.y)};
}

}  // namespace vxm
