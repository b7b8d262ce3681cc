#pragma once

#include "Vexmoor_Editor/runtime/ai/traffic/MotionTypes.h"

#include <algorithm>
#include <cmath>

namespace vxm::traffic {

/// The one tolerance with which speeds, distances, angles and scores are compared.
inline constexpr double epsilon = 1e-6;

inline constexpr double halfTurn = pi;
inline constexpr double fullTurn = 2 * pi;

constexpr double squared(double value)
{
    return value * value;
}

inline bool nearlyEqual(double a, double b)
{
    return std::abs(a - b) < epsilon;
}

/// Compares with the tolerance, so that values which differ only by rounding tie.
inline std::weak_ordering compareLoosely(double a, double b)
{
    if (std::abs(a - b) <= epsilon)
        return std::weak_ordering::equivalent;
    return a > b ? std::weak_ordering::greater : std::weak_ordering::less;
}

/// Several times cheaper than `Vector::length()`, which guards against an overflow that no speed comes near.
inline double speedOf(Vector velocity)
{
    return std::sqrt(velocity.lengthSquared());
}

inline bool moves(Vector velocity)
{
    return velocity.lengthSquared() > squared(epsilon);
}

/// Wraps into [-π, π]. Unlike the wrap used for aiming, it leaves -π as it is.
inline double wrapHeading(double angle)
{
    if (std::abs(angle) <= halfTurn)
        return angle;
    const double remainder = std::fmod(angle, fullTurn);
    if (remainder > halfTurn)
        return remainder - fullTurn;
    return remainder < -halfTurn ? remainder + fullTurn : remainder;
}

/// The size of the shorter arc between two headings.
inline double headingDistance(double a, double b)
{
    return std::abs(wrapHeading(a - b));
}

inline bool isSameHeading(double a, double b)
{
    return headingDistance(a, b) < epsilon;
}

/// The smallest squared length of `offset + relativeVelocity * t` for t from 0 to `maximumTime`.
inline double closestApproachSquared(Vector offset, Vector relativeVelocity, double maximumTime)
{
    const double speedSquared = relativeVelocity.lengthSquared();
    const double closing = -dot(offset, relativeVelocity);
    if (speedSquared <= epsilon || closing <= 0)
        return offset.lengthSquared();
    const Vector closest = offset + relativeVelocity * std::min(closing / speedSquared, maximumTime);
    return closest.lengthSquared();
}

}  // namespace vxm::traffic
