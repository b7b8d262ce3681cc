#include "Vexmoor_Editor/runtime/ai/navigation/EnemyNavigator.h"

#include "VXMMapCore/geometry/CellNeighbours.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"
#include "Vexmoor_Editor/runtime/ai/navigation/PatrolChoice.h"

#include <algorithm>
#include <functional>
#include <ranges>

namespace vxm {

using namespace EnemyMetrics;

EnemyNavigationState EnemyNavigator::buildRoute(const EnemyRouteRequest& request) const
{
    ++tick_.workCounters.routeSearchCount;
    const double retryTime = tick_.currentTime + retryDelay;
    // Turrets never move, so routes go round them as round walls.
    const auto path = tick_.world.gridPath(request.start, request.goal, tick_.closedCells);
    if (!path)
        return EnemyNavigationRetry{retryTime, EnemyNavigationRetryReason::noRoute};
    if (Route route = routeAlong(*path, request))
        return std::move(*route);
    return EnemyNavigationRetry{retryTime, EnemyNavigationRetryReason::blocked};
}

EnemyNavigator::Route EnemyNavigator::routeAlong(const std::vector<Point>& path, const EnemyRouteRequest& request) const
{
    const MapGrid& grid = tick_.world.grid();
    const Point start = request.start;
    const Point centre = grid.scenePosition(grid.gridPosition(start));
    const bool startIsClear = tick_.isClear(start, start, routeCorridor);
    if (distance(start, centre) <= standingTolerance)
        return startIsClear || tick_.isClear(start, start, routeRadius) ? directRoute(path, request) : std::nullopt;
    if (!startIsClear)
        return recentringRoute(path, centre, request, recentringStop(path, centre, start));

    const auto byCentre = [&] {
        return tick_.isClear(start, centre, routeRadius) ? recentringRoute(path, centre, request, centre)
                                                         : std::nullopt;
    };
    const auto directly = [&] { return directRoute(path, request); };
    return request.isRecovery ? byCentre().or_else(directly) : directly().or_else(byCentre);
}

EnemyNavigator::Route EnemyNavigator::directRoute(std::span<const Point> path, const EnemyRouteRequest& request) const
{
    auto points = pointsAlong(path, request.start, request.limits);
    if (!points)
        return std::nullopt;
    return following(std::move(*points), request, std::max(request.currentSpeed, 0.0));
}

std::optional<Point> EnemyNavigator::tightSpot(Point stuck) const
{
    if (tick_.isClear(stuck, stuck, wideRouteRadius))
        return std::nullopt;
    return stuck;
}

Point EnemyNavigator::recentringStop(std::span<const Point> path, Point centre, Point start) const
{
    if (path.empty() || path.front() == centre)
        return centre;
    const Vector way = path.front() - centre;
    const double along = dot(start - centre, way) / dot(way, way);
    // Ahead of the centre on the way to the next cell, or level with it and off to one side of the way: either line
    // leads on to the next cell without going back to the centre.
    const Point onWay = centre + way * along;
    const Point acrossWay = start - way * along;
    const auto isBeside = [&](Point line) {
        return distance(start, line) <= tileLength / 16 && tick_.isClear(line, line, routeCorridor) &&
               tick_.isClear(start, line, routeRadius);
    };
    if (along > 0 && along < 1 && isBeside(onWay))
        return onWay;
    return isBeside(acrossWay) ? acrossWay : centre;
}

EnemyNavigator::Route EnemyNavigator::recentringRoute(std::vector<Point> path, Point centre,
                                                      const EnemyRouteRequest& request, Point stop) const
{
    std::erase(path, centre);
    auto points = pointsAlong(path, stop, request.limits);
    if (!points)
        return stop == centre ? std::nullopt : recentringRoute(std::move(path), centre, request, centre);
    points->insert(points->begin(), stopPoint({stop, routeRadius}, request.limits.maximumSpeed));
    EnemyRouteFollowingState route = following(std::move(*points), request, 0);
    route.stuckPosition = tightSpot(request.start);
    return route;
}

std::optional<std::vector<EnemyTrajectoryPoint>> EnemyNavigator::pointsAlong(std::span<const Point> path, Point start,
                                                                             DrivingLimits limits) const
{
    // Pulled tight only round walls, a hop cut across the closed cells that the path went round: through the cells that
    // a chaser holding its ground bars, and traffic held one behind it until it gave up the spot it was bound for.
    const auto anchors = routeAnchors(tick_.world, path, start, routeCorridor, tick_.closedCells);
    return anchors ? trajectory(tick_.world, *anchors, start, limits) : std::nullopt;
}

EnemyRouteFollowingState EnemyNavigator::following(std::vector<EnemyTrajectoryPoint> points,
                                                   const EnemyRouteRequest& request, double speed) const
{
    EnemyRouteFollowingState route{
        .points = std::move(points),
        .nextPathTime = tick_.currentTime + retryDelay,
        .commandedSpeed = speed,
        .lastProgressTime = tick_.currentTime,
        .recoveryAttempted = request.isRecovery,
        .stuckPosition = request.isRecovery ? tightSpot(request.start) : std::nullopt,
        .stuckTime = tick_.currentTime,
    };
    route.bestRemainingDistance = route.remainingDistance(request.start);
    return route;
}

std::optional<EnemyPatrolDestination> EnemyNavigator::randomPatrolDestination(const Enemy& enemy,
                                                                              RandomGenerator& generator,
                                                                              std::optional<Point> awayFrom) const
{
    const Point start = enemy.body.position;
    const MapGrid& grid = tick_.world.grid();
    const MapCell own = grid.gridPosition(start);
    if (isShutIn(start))
        return EnemyPatrolDestination{grid.scenePosition(own), true};
    std::vector<Point> round = cellCentresAround(tick_, enemy.spawnPosition, enemy.mobile().patrolRadius);
    std::erase_if(round, [&](Point candidate) {
        const MapCell cell = grid.gridPosition(candidate);
        return cell != own && std::ranges::binary_search(tick_.occupiedCells, cell);
    });

    const PatrolChoice choice(tick_, enemy, awayFrom);
    using Preference = PatrolChoice::Preference;
    std::vector<std::pair<Preference, Point>> ranked;
    std::vector<Point> clearWaysOut;
    for (const Point candidate : round) {
        const Preference preference = choice.preference(candidate);
        if (preference.leavesClear)
            clearWaysOut.push_back(candidate);
        ranked.emplace_back(preference, candidate);
    }
    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<Preference, Point>::first);
    if (choice.isHeld() && choice.isOnGraph() &&
        std::ranges::none_of(clearWaysOut, [&](Point way) { return choice.leadsOutClear(way); })) {
        if (const std::optional<Point> back = choice.stepBack(generator))
            return EnemyPatrolDestination{*back, false};
    }

    // Where no cell of its round gives room to one held in its lane, it gives room off its round.
    if (std::ranges::none_of(ranked, [&](const auto& each) {
            return each.first.meetsNoOneInLane && each.first.givesWay && choice.reaches(each.second);
        })) {
        if (const std::optional<Point> out = choice.stepOutOfTheWay(generator))
            return EnemyPatrolDestination{*out, false};
    }

    const auto destination = [&](Point candidate) {
        return EnemyPatrolDestination{candidate, choice.isShutInAt(candidate, round)};
    };
    std::vector<Point> towardsOthers;
    for (auto first = ranked.begin(); first != ranked.end();) {
        const auto end =
            std::ranges::find_if(first, ranked.end(), [&](const auto& each) { return each.first != first->first; });
        std::vector<Point> group;
        for (auto each = first; each != end; ++each)
            group.push_back(each->second);
        const bool leaves = first->first.leavesHeldCell;
        first = end;
        while (!group.empty()) {
            std::swap(group[generator.next(group.size())], group.back());
            if (choice.reaches(group.back())) {
                if (!choice.goesTowardsAnother(group.back()))
                    return destination(group.back());
                towardsOthers.push_back(group.back());
            }
            group.pop_back();
        }
        const bool isLastOut = leaves && (first == ranked.end() || !first->first.leavesHeldCell);
        if (isLastOut && !towardsOthers.empty())
            return destination(towardsOthers.front());
    }
    if (towardsOthers.empty())
        return std::nullopt;
    if (const std::optional<Point> aside = choice.stepAside(towardsOthers.front(), generator))
        return EnemyPatrolDestination{*aside, false};
    return destination(towardsOthers.front());
}

bool EnemyNavigator::isShutIn(Point start) const
{
    const EnemyNavigationGraph* graph = tick_.world.navGraph();
    if (!graph || tick_.closedCells.empty())
        return false;
    const MapCell first = tick_.world.grid().gridPosition(start);
    const auto isClosed = [&](MapCell cell) { return std::ranges::binary_search(tick_.closedCells, cell); };
    if (!graph->hasNode(first) || isClosed(first))
        return false;
    // Past the cells round its own, any cell it reaches lies more than a cell away.
    return graph->flood(first, isClosed,
                        [&](MapCell cell) { return std::abs(cell.x - first.x) + std::abs(cell.y - first.y) <= 1; });
}

}  // namespace vxm
