#pragma once

#include "Platform/base/Geometry.h"
#include "Platform/base/Numbers.h"
#include "Platform/base/RawValue.h"
#include "Vexmoor_Editor/runtime/ai/EnemyCellHold.h"
#include "Vexmoor_Editor/runtime/ai/traffic/MotionTypes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vxm {

/// One point of a route, with the limits of the segment that ends at it.
struct EnemyTrajectoryPoint {
    Point position;
    double segmentSpeedLimit = 0;
    /// The highest speed at which the point may be passed.
    double speedLimit = 0;
    double clearanceRadius = 0;
    bool requiresStop = false;

    bool operator==(const EnemyTrajectoryPoint&) const = default;
};

/// A route and how far an enemy has come along it.
struct EnemyRouteFollowingState {
    std::vector<EnemyTrajectoryPoint> points;
    /// The first point not yet passed.
    std::size_t pointIndex = 0;
    double nextPathTime = 0;
    double commandedSpeed = 0;
    double bestRemainingDistance = 0;
    double bestHeadingError = infinity;
    double lastProgressTime = 0;
    /// A recovery route has been tried since the last progress.
    bool recoveryAttempted = false;
    /// Where and when the enemy last could not go on. Near there it drives only when it faces its way exactly: moving
    /// off in mid-turn would put it beside its line again, and it would never fit through a gap of one cell. It tries
    /// that for a while only: a neighbour can keep turning it aside for good.
    std::optional<Point> stuckPosition;
    double stuckTime = 0;

    bool isComplete() const { return pointIndex >= points.size(); }
    const EnemyTrajectoryPoint& currentPoint() const { return points[pointIndex]; }
    /// From `position` through every point not yet passed.
    double remainingDistance(Point position) const;

    bool operator==(const EnemyRouteFollowingState&) const = default;
};

enum class EnemyNavigationRetryReason { blocked, noRoute };

/// A wait after a route could not be had.
struct EnemyNavigationRetry {
    double at = 0;
    EnemyNavigationRetryReason reason = EnemyNavigationRetryReason::blocked;

    bool operator==(const EnemyNavigationRetry&) const = default;
};

/// No route yet: the next step towards a goal builds one.
struct EnemyNeedsRoute {
    bool operator==(const EnemyNeedsRoute&) const = default;
};

using EnemyNavigationState = std::variant<EnemyNeedsRoute, EnemyRouteFollowingState, EnemyNavigationRetry>;

/// The behaviour whose route a motion follows.
enum class EnemyRouteMotionOwner { patrol, closeDistance, investigation, returnToBase };

/// Kept while an enemy manoeuvres around static geometry.
struct EnemyMovementRecoveryState {
    traffic::Purpose purpose = traffic::Purpose::navigate;
    std::optional<EnemyRouteMotionOwner> routeOwner;
    double staticClearanceRadius = 0;
    Point progressPosition;
    double progressHeading = 0;
    double lastProgressTime = 0;
    Int failedManeuverCount = 0;
};

/// Where and when a patrolling enemy last got anywhere.
struct EnemyPatrolWatchdogState {
    Point progressPosition;
    double lastProgressTime = 0;
    bool reported = false;
    /// The same for a whole cell: a patroller that rocks to and fro within one is as stuck as one that stands.
    EnemyCellHold cell;
    bool cellReported = false;
    /// A leg was given up since the patroller came into that cell: it is watched across every leg, arrivals in the
    /// cell among them, until it leaves the cell.
    bool followsGiveUp = false;
};

constexpr auto rawValues(EnemyNavigationRetryReason)
{
    return rawValueList("blocked", "noRoute");
}

constexpr auto rawValues(EnemyRouteMotionOwner)
{
    return rawValueList("patrol", "closeDistance", "investigation", "returnToBase");
}

std::string description(const EnemyNavigationState& navigation);
std::string description(const std::optional<EnemyMovementRecoveryState>& recovery);

}  // namespace vxm
