#pragma once

#include "Platform/base/Color.h"
#include "Platform/base/Geometry.h"

namespace vxm {

inline constexpr Color playerProjectileColor{1, 0, 0.68};
inline constexpr Color enemyProjectileColor{1, 0.55, 0};
inline constexpr Size projectileSize{2, 2};

/// The rotation of a sprite that is drawn pointing up, for it to point `heading` radians counter-clockwise from +x.
constexpr double spriteRotation(double heading)
{
    return heading - pi / 2;
}

/// Where a projectile is at one instant.
struct ProjectileFlightPose {
    Point position;
    /// The sprite's rotation: 0 for a flight along +y.
    double heading = 0;
    bool isInFlight = false;

    bool operator==(const ProjectileFlightPose&) const = default;
};

/// A straight flight at an even speed, for scenes that are posed rather than simulated.
class ProjectileFlight {
public:
    /// All values must be finite, and 0 <= `startTime` < `impactTime`.
    ProjectileFlight(Point origin, Point target, double startTime, double impactTime);

    Point origin() const { return origin_; }
    Point target() const { return target_; }
    double startTime() const { return startTime_; }
    double impactTime() const { return impactTime_; }

    /// At the origin before the flight and at the target after it. The time must not be negative.
    ProjectileFlightPose position(double time) const;

    bool operator==(const ProjectileFlight&) const = default;

private:
    Point origin_;
    Point target_;
    double startTime_;
    double impactTime_;
};

}  // namespace vxm
