#include "Vexmoor_Editor/runtime/ai/EnemyNavigationState.h"

#include <fmt/format.h>

#include <span>

namespace vxm {

double EnemyRouteFollowingState::remainingDistance(Point position) const
{
    double length = 0;
    for (const EnemyTrajectoryPoint& point : std::span(points).subspan(pointIndex)) {
        length += distance(position, point.position);
        position = point.position;
    }
    return length;
}

std::string description(const EnemyNavigationState& navigation)
{
    if (const auto* route = std::get_if<EnemyRouteFollowingState>(&navigation)) {
        return fmt::format("following(point: {}/{}, commandedSpeed: {:.3f}, bestRemainingDistance: {:.3f}, "
                           "bestHeadingError: {:.5f}, lastProgressTime: {:.3f}, recoveryAttempted: {})",
                           route->pointIndex, route->points.size(), route->commandedSpeed, route->bestRemainingDistance,
                           route->bestHeadingError, route->lastProgressTime, route->recoveryAttempted);
    }
    if (const auto* retry = std::get_if<EnemyNavigationRetry>(&navigation))
        return fmt::format("waitingToRetry(time: {:.3f}, reason: {})", retry->at, rawValue(retry->reason));
    return "needsRoute";
}

std::string description(const std::optional<EnemyMovementRecoveryState>& recovery)
{
    if (!recovery)
        return "none";
    return fmt::format(
        "purpose: {}, routeOwner: {}, clearanceRadius: {:.3f}, failedManeuvers: {}, lastProgressTime: {:.3f}",
        rawValue(recovery->purpose), recovery->routeOwner ? rawValue(*recovery->routeOwner) : "none",
        recovery->staticClearanceRadius, recovery->failedManeuverCount, recovery->lastProgressTime);
}

}  // namespace vxm
