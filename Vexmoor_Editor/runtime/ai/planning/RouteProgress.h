#pragma once

#include "Vexmoor_Editor/runtime/ai/planning/EnemyDriver.h"

#include <optional>

namespace vxm {

enum class RouteProgress {
    /// On the route, even if standing to turn.
    moving,
    arrived,
    /// Waiting to try again, because the way is obstructed.
    blocked,
    /// Waiting to try again, because there is no way.
    unreachable,
};

/// Takes an enemy one tick along its route to a goal. Builds the route when there is none and again every second;
/// an enemy that is stuck gets one recovery route, and then waits.
RouteProgress routeProgress(EnemyDriver& driver, EnemyRouteMotionOwner owner, Point goal, double maximumSpeed);

/// The point a little way along the route that can be driven to in a straight line, if there is one.
std::optional<Point> steeringTarget(const EnemyRouteFollowingState& route, Point position,
                                    const EnemyWorldContext& world);

}  // namespace vxm
