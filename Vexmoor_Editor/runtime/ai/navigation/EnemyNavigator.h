#pragma once

#include "Platform/base/Random.h"
#include "Vexmoor_Editor/runtime/ai/Enemy.h"
#include "Vexmoor_Editor/runtime/ai/EnemyTick.h"
#include "Vexmoor_Editor/runtime/ai/navigation/Trajectory.h"

#include <optional>

namespace vxm {

/// What a route is wanted for.
struct EnemyRouteRequest {
    Point start;
    Point goal;
    DrivingLimits limits;
    double currentSpeed = 0;
    /// For an enemy that is stuck: the route begins at the centre of its cell if it can, and is the last attempt.
    bool isRecovery = false;
};

/// Finds routes and destinations during one tick, counting each search.
/// Where a patroller goes next, and whether it is shut in, so that this is the centre of its own cell.
struct EnemyPatrolDestination {
    Point position;
    bool isShutIn = false;
};

class EnemyNavigator {
public:
    explicit EnemyNavigator(const EnemyTick& tick) : tick_(tick) {}

    /// A route to follow, or else a wait of one second.
    EnemyNavigationState buildRoute(const EnemyRouteRequest& request) const;

    /// The centre of a random cell that lies within the enemy's patrol radius of its post and that it can reach.
    /// Cells that lead away from `awayFrom`, where traffic kept the enemy from going, are tried first: the
    /// traffic that stood in its way would stand in the way again. Cells with no other enemy beside them come before
    /// those of the same kind with one. Cells whose path leads along a lane one cell wide
    /// towards another enemy are tried last: the two would not get by each other. Where turrets shut the enemy in, the
    /// centre of its own cell, so that it stands there rather than going to and fro within one cell.
    std::optional<EnemyPatrolDestination> randomPatrolDestination(const Enemy& enemy, RandomGenerator& generator,
                                                                  std::optional<Point> awayFrom = std::nullopt) const;

private:
    using Route = std::optional<EnemyRouteFollowingState>;

    Route routeAlong(const std::vector<Point>& path, const EnemyRouteRequest& request) const;
    Route directRoute(std::span<const Point> path, const EnemyRouteRequest& request) const;
    /// Begins with a stop at `stop` (the centre of the enemy's cell, or where it gets back on its line) and goes on
    /// along the path from there; from the centre when the path cannot be followed from `stop`.
    Route recentringRoute(std::vector<Point> path, Point centre, const EnemyRouteRequest& request, Point stop) const;
    /// Where an enemy that stands too near a wall to set off gets back on its line: beside it, on the way from the
    /// centre of its cell to the next cell, if it stands ahead of the centre and there is room; or beside it on the
    /// line across that way through the centre, if it stands level with the centre and off to one side of the way; else
    /// the centre, which may lie behind it, where a neighbour waiting to follow or to get out would hold it up for
    /// good.
    Point recentringStop(std::span<const Point> path, Point centre, Point start) const;
    /// Where an enemy got stuck, if walls stand so near there that it must line up exactly before it drives off. On
    /// open floor, where only its neighbours hold it up and turn it about, it drives off as it turns.
    std::optional<Point> tightSpot(Point stuck) const;
    std::optional<std::vector<EnemyTrajectoryPoint>> pointsAlong(std::span<const Point> path, Point start,
                                                                 DrivingLimits limits) const;
    EnemyRouteFollowingState following(std::vector<EnemyTrajectoryPoint> points, const EnemyRouteRequest& request,
                                       double speed) const;
    std::vector<Point> cellCentresAround(Point post, double radius) const;
    /// Whether every cell it can reach without entering a closed cell lies beside its own, or is its own.
    bool isShutIn(Point start) const;

    const EnemyTick& tick_;
};

}  // namespace vxm
