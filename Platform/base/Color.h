#pragma once

#include "Platform/base/Numbers.h"

namespace vxm {

/// An sRGB colour with straight (not premultiplied) alpha; components run from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color black() { return {0, 0, 0}; }
    static constexpr Color white() { return {1, 1, 1}; }
    static constexpr Color gray(double level, double alpha = 1) { return {level, level, level, alpha}; }

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb)
    {
        return {(rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
    }

    constexpr Color withAlpha(double newAlpha) const { return {red, green, blue, newAlpha}; }

    bool operator==(const Color&) const = default;
};

constexpr Color mix(const Color& from, const Color& to, double amount)
{
    return {mix(from.red, to.red, amount), mix(from.green, to.green, amount), mix(from.blue, to.blue, amount),
            mix(from.alpha, to.alpha, amount)};
}

}  // namespace vxm
