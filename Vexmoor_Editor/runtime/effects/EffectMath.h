#pragma once

#include "Platform/base/Geometry.h"
#include "Platform/base/Numbers.h"

#include <cmath>

namespace vxm {

/// Hits and shields animate in whole frames of this rate, whatever the display's.
inline constexpr double effectFrameRate = 30;

/// Keeps small squares crisp. Halves go away from zero.
inline Point roundedToWholePoints(Point point)
{
    return {std::round(point.x), std::round(point.y)};
}

}  // namespace vxm
