#pragma once

#include "Platform/base/Geometry.h"
#include "Platform/base/Text.h"

#include <fmt/format.h>

namespace vxm::text {

// For messages: the numbers in parentheses, as in "(1280.0, 720.0)".

inline std::string describe(Point point)
{
    return fmt::format("({}, {})", describe(point.x), describe(point.y));
}

inline std::string describe(Size size)
{
    return describe(Point{size.width, size.height});
}

inline std::string describe(const Rect& rect)
{
    return fmt::format("({}, {}, {}, {})", describe(rect.x), describe(rect.y), describe(rect.width),
                       describe(rect.height));
}

}  // namespace vxm::text
