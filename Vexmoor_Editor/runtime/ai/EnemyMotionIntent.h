#pragma once

#include "Platform/base/Geometry.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"
#include "Vexmoor_Editor/runtime/ai/EnemyNavigationState.h"

#include <optional>

namespace vxm {

/// Confines a retreating enemy to moves that lead outwards, towards its waypoint, with the target in sight.
struct EnemyMotionConstraint {
    Point target;
    Point waypoint;
    /// The bounds of the distance from the target at which a move may end.
    double minimum = 0;
    double maximum = 0;
};

/// What a motion is for, and what it must respect.
struct EnemyMotionContext {
    traffic::Purpose purpose = traffic::Purpose::hold;
    std::optional<EnemyRouteMotionOwner> routeOwner;
    double staticClearanceRadius = EnemyMetrics::routeRadius;
    /// Absent for unrestricted motion.
    std::optional<EnemyMotionConstraint> constraint;

    static EnemyMotionContext navigating(double radius, std::optional<EnemyRouteMotionOwner> owner = {})
    {
        return {.purpose = traffic::Purpose::navigate, .routeOwner = owner, .staticClearanceRadius = radius};
    }
};

/// What an enemy wants to do during one tick.
struct EnemyMotionIntent {
    Vector velocity;
    double heading = 0;
    /// Where the enemy is to be put, and its move to start.
    std::optional<Point> arrivalPosition;
    EnemyMotionContext context;
};

/// The motion from which a tick starts.
struct EnemyMotionSnapshot {
    double heading = 0;
    Vector velocity;
};

/// What planning hands to the motion system for one enemy.
struct EnemyMotionPlan {
    EnemyMotionSnapshot snapshot;
    EnemyMotionIntent intent;
};

}  // namespace vxm
