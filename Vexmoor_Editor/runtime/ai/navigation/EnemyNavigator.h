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

    /// The centre of a random cell that lies within the enemy's patrol radius of its post and that it can reach. The
    /// rules, each before the next, and within one rule at random:
    /// - Where turrets shut it in, so that every cell it reaches lies beside its own, the centre of its own cell: going
    ///   to and fro within one cell gets it nowhere.
    /// - No cell where another enemy stands: traffic keeps it from there until that one leaves, and in a lane or a
    ///   pocket that one may be waiting for it to go.
    /// - Held within a cell of one spot for a while, the cells out of that cell, and of those first the ones whose path
    ///   keeps off the crowd for its first steps: it has been choosing legs that the crowd let it end there, or that
    ///   led it through the crowd and met others head on. It takes one along a lane towards another enemy (see the
    ///   last rule) rather than one within the cell. With no clear way out on its round, it steps back a little way
    ///   out of the crowd, on its round or not.
    /// - Then cells that no other patroller is on its way to: two bound for one spot stop short of it, each for the
    ///   other.
    /// - Then cells that lead away from `awayFrom`, where traffic kept it from going, the most by a path that keeps off
    ///   that way: the traffic that stood in its way would stand in the way again.
    /// - Then cells with no other enemy beside them: crowds grow round such cells until none can move.
    /// - After every other, cells whose path leads along a lane one cell wide towards another enemy, as its own cell
    ///   does while a lane is so taken: no two enemies get by each other there, and standing still lets nobody
    ///   through. At the mouth of such a lane, with another in its end cell, it steps aside, off the line out of it.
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
    /// Whether every cell it can reach without entering a closed cell lies beside its own, or is its own.
    bool isShutIn(Point start) const;

    const EnemyTick& tick_;
};

}  // namespace vxm
