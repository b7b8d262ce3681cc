#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

namespace vxm {

/// The integer of files and game rules.
using Int = std::int64_t;

/// Both refuse a value that is not a number.
inline bool isFinitePositive(double value)
{
    return std::isfinite(value) && value > 0;
}

inline bool isFiniteNonNegative(double value)
{
    return std::isfinite(value) && value >= 0;
}

inline constexpr Int intMax = std::numeric_limits<Int>::max();
inline constexpr Int intMin = std::numeric_limits<Int>::min();
inline constexpr double pi = std::numbers::pi;
inline constexpr double infinity = std::numeric_limits<double>::infinity();

constexpr std::optional<Int> checkedAdd(Int a, Int b)
{
    Int sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::nullopt : std::optional(sum);
}

constexpr std::optional<Int> checkedSubtract(Int a, Int b)
{
    Int difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? std::nullopt : std::optional(difference);
}

constexpr std::optional<Int> checkedMultiply(Int a, Int b)
{
    Int product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::nullopt : std::optional(product);
}

constexpr Int saturatingAdd(Int a, Int b)
{
    return checkedAdd(a, b).value_or(b < 0 ? intMin : intMax);
}

constexpr Int saturatingMultiply(Int a, Int b)
{
    return checkedMultiply(a, b).value_or((a < 0) != (b < 0) ? intMin : intMax);
}

/// Truncates towards zero, stopping at the integer limits. NaN gives 0.
constexpr Int saturatingInt(double value)
{
    if (value >= 0x1p63)
        return intMax;
    if (value <= -0x1p63)
        return intMin;
    return value == value ? static_cast<Int>(value) : 0;
}

constexpr double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

/// Linear interpolation, unclamped.
constexpr double mix(double from, double to, double amount)
{
    return from + (to - from) * amount;
}

/// Eases a progress, clamped to 0...1, in and out.
constexpr double smoothstep(double progress)
{
    const double t = clamp01(progress);
    return t * t * (3 - 2 * t);
}

constexpr double radians(double degrees)
{
    return degrees * pi / 180;
}

constexpr std::size_t combineHashes(std::size_t seed, std::size_t hash)
{
    return (seed * 0x9E3779B97F4A7C15) ^ (seed >> 29) ^ hash;
}

}  // namespace vxm
