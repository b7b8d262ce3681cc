#pragma once

#include "Platform/base/Geometry.h"

#include <algorithm>

namespace vxm::gl {

using vxm::PixelSize;

/// A half-open rectangle of pixels whose origin is at the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static PixelRect of(PixelSize size) { return {0, 0, size.width, size.height}; }

    bool isEmpty() const { return width <= 0 || height <= 0; }
    PixelRect outset(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    PixelRect intersection(const PixelRect& other) const
    {
        const int left = std::max(x, other.x);
        const int bottom = std::max(y, other.y);
        const int right = std::min(x + width, other.x + other.width);
        const int top = std::min(y + height, other.y + other.height);
        return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
    }

    bool operator==(const PixelRect&) const = default;
};

inline Rect toRect(PixelRect pixels)
{
    return {static_cast<double>(pixels.x), static_cast<double>(pixels.y), static_cast<double>(pixels.width),
            static_cast<double>(pixels.height)};
}

}  // namespace vxm::gl
