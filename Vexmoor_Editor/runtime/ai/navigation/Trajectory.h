#pragma once

#include "Vexmoor_Editor/runtime/ai/EnemyNavigationState.h"
#include "Vexmoor_Editor/runtime/ai/navigation/EnemyWorldContext.h"

#include <optional>
#include <span>
#include <vector>

namespace vxm {

/// The end of one straight hop, and the radius with which the hop is clear.
struct EnemyRouteAnchor {
    Point position;
    double clearanceRadius = 0;

    bool operator==(const EnemyRouteAnchor&) const = default;
};

/// How fast an enemy may drive and turn; both positive.
struct DrivingLimits {
    double maximumSpeed = 0;
    double turnRate = 0;
};

/// Pulls a grid path tight, skipping waypoints where there is ample room from walls and a body's room from the cells
/// given, which the path goes round as round walls. A start against the body in one of those cells, from which the
/// way on would come nearer it, first slides along the body. Nothing when one cannot be reached.
std::optional<std::vector<EnemyRouteAnchor>> routeAnchors(const EnemyWorldContext& world,
                                                          std::span<const Point> waypoints, Point start,
                                                          double fallbackRadius, std::span<const MapCell> walled);

/// Rounds the corners between the hops where it can, stops at the others and at the end, and limits the speeds so
/// that every limit can be braked for. Nothing when a hop has no length.
std::optional<std::vector<EnemyTrajectoryPoint>> trajectory(const EnemyWorldContext& world,
                                                            std::span<const EnemyRouteAnchor> anchors, Point start,
                                                            DrivingLimits limits);

/// A point at which the enemy must come to rest.
EnemyTrajectoryPoint stopPoint(EnemyRouteAnchor anchor, double maximumSpeed);

/// The speed from which braking over a distance ends at `finalSpeed`.
double approachSpeed(double finalSpeed, double distance, double deceleration);

/// Lowers each point's speed limit to one from which all later limits can be met.
void applyAccelerationLimits(std::span<EnemyTrajectoryPoint> points, double deceleration);

}  // namespace vxm
