#pragma once

#include "Platform/base/Geometry.h"

#include <optional>
#include <span>

/// Chooses what the player's auto-aim locks onto.
namespace vxm::AimAssist {

/// How far auto-aim reaches, in points.
inline constexpr double maximumRange = 200;

/// One possible target.
struct Candidate {
    Point position;
    Vector velocity;

    bool operator==(const Candidate&) const = default;
};

/// The cone's edges count as inside it; its tip does not.
bool isTargetInCone(Point origin, Point target, double facing, double halfAngle, double range);

/// Of the candidates in the cone: the one least off the facing, then the nearest, then the first.
std::optional<Candidate> bestCandidate(Point origin, double facing, double halfAngle, double range,
                                       std::span<const Candidate> candidates);

}  // namespace vxm::AimAssist
