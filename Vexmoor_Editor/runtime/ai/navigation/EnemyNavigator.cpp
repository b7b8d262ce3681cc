#include "Vexmoor_Editor/runtime/ai/navigation/EnemyNavigator.h"

#include "VXMMapCore/geometry/CellNeighbours.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"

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
    const auto anchors = routeAnchors(tick_.world, path, start, routeCorridor, tick_.turretCells);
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
    const std::span<const MapCell> closed = tick_.closedCells;
    // Shut in by turrets where every cell it reaches lies beside its own, it has nowhere to go but the centre of its
    // own cell: going to and fro within one cell gets it nowhere.
    if (isShutIn(start))
        return EnemyPatrolDestination{grid.scenePosition(own), true};
    std::vector<Point> candidates = cellCentresAround(enemy.spawnPosition, enemy.mobile().patrolRadius);
    // A cell where another enemy stands is one that traffic keeps it from until that one leaves, and in a lane or a
    // pocket that one may be waiting for it to go.
    std::erase_if(candidates, [&](Point candidate) {
        const MapCell cell = grid.gridPosition(candidate);
        return cell != own && std::ranges::binary_search(tick_.occupiedCells, cell);
    });
    const auto isFree = [&](Point candidate) {
        return std::ranges::find(tick_.patrolDestinations, candidate) == tick_.patrolDestinations.end();
    };
    // A cell that lies the other way from where traffic kept the enemy leads away; along a lane or round a cage, one
    // whose path still goes through there leads away less than one whose path keeps off it.
    const EnemyNavigationGraph* graph = tick_.world.navGraph();
    const MapCell keptFrom = grid.gridPosition(awayFrom.value_or(start));
    const bool followsPaths = keptFrom != own && graph && graph->hasNode(own);
    const auto awayness = [&](Point candidate) {
        if (!awayFrom || dot(candidate - start, *awayFrom - start) >= 0)
            return 0;
        if (!followsPaths)
            return 2;
        ++tick_.workCounters.routeSearchCount;
        const std::vector<MapCell> path = graph->findPath(own, grid.gridPosition(candidate), closed);
        return std::ranges::find(path, keptFrom) == path.end() ? 2 : 1;
    };
    // A cell beside another enemy is one where the patroller waits on it, and crowds grow round such cells until none
    // can move; open floor keeps them apart.
    const auto isUncrowded = [&](Point candidate) {
        const MapCell cell = grid.gridPosition(candidate);
        for (Int dy = -1; dy <= 1; ++dy) {
            for (Int dx = -1; dx <= 1; ++dx) {
                const MapCell beside{cell.x + dx, cell.y + dy};
                if (beside != own && std::ranges::binary_search(tick_.occupiedCells, beside))
                    return false;
            }
        }
        return true;
    };
    // A patroller that has kept within a cell of one spot for a while, leg after leg, has been choosing legs that the
    // crowd round it let it end there, or none: the cells out of that cell come before all others, and it takes one
    // along a lane towards another enemy rather than one within the cell. Its own measure and the watchdog's each
    // hold from where they first found it, and either may find it held.
    const auto* patrol = enemy.behaviorAs<EnemyPatrolState>();
    const auto& watchdog = enemy.patrolWatchdog;
    std::vector<Point> heldAt;
    for (const EnemyCellHold* hold : {patrol ? &patrol->held : nullptr, watchdog ? &watchdog->cell : nullptr}) {
        if (hold && hold->heldFor(tick_.currentTime) >= heldDelay)
            heldAt.push_back(*hold->spot);
    }
    const auto leavesHeldCell = [&](Point candidate) {
        return !heldAt.empty() &&
               std::ranges::all_of(heldAt, [&](Point held) { return distance(candidate, held) >= 1.5 * tileLength; });
    };
    // Of the cells out of it, those whose path leads out through the crowd round it come last: a held patroller gave
    // leg after leg up, each through one that stood in its way a cell or two along, and stayed held for longer than
    // the watchdog's delay while open floor lay the other way. A cell that another patroller is on its way to is one
    // where that one will stand: a way out through it met that one there head on, and both gave up.
    constexpr std::size_t crowdSteps = 3;
    std::vector<MapCell> crowdCells(tick_.occupiedCells.begin(), tick_.occupiedCells.end());
    for (const Point destination : tick_.patrolDestinations)
        crowdCells.push_back(grid.gridPosition(destination));
    std::ranges::sort(crowdCells);
    const auto startsClear = [&](Point candidate) {
        if (!graph || !graph->hasNode(own))
            return true;
        ++tick_.workCounters.routeSearchCount;
        const std::vector<MapCell> path = graph->findPath(own, grid.gridPosition(candidate), closed);
        return std::ranges::none_of(path | std::views::take(crowdSteps + 1), [&](MapCell step) {
            return step != own && std::ranges::binary_search(crowdCells, step);
        });
    };
    // Then the cells that no other patroller is on its way to, and of each kind those that lead furthest away first,
    // and of those the ones with no other enemy beside them; each group in random order.
    std::vector<Point> clearWaysOut;
    const auto rank = [&](Point candidate) {
        const bool leaves = leavesHeldCell(candidate);
        const bool leavesClear = leaves && startsClear(candidate);
        if (leavesClear)
            clearWaysOut.push_back(candidate);
        return 12 * leaves + 12 * leavesClear + 2 * (3 * isFree(candidate) + awayness(candidate)) +
               isUncrowded(candidate);
    };
    std::vector<std::pair<int, Point>> ranked;
    for (const Point candidate : candidates)
        ranked.emplace_back(rank(candidate), candidate);
    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<int, Point>::first);
    const auto reaches = [&](Point candidate) {
        ++tick_.workCounters.routeSearchCount;
        return tick_.world.hasGridPath(start, candidate, closed);
    };
    // Its own cell, when no route leads to another free cell of its round, as where turrets shut it in.
    const auto isShutInAt = [&](Point candidate) {
        return grid.gridPosition(candidate) == own && candidates.size() > 1 &&
               std::ranges::none_of(candidates, [&](Point other) { return other != candidate && reaches(other); });
    };
    // No two enemies get by each other in a lane one cell wide. A cell whose path goes along a lane towards another
    // enemy, one that stands in the lane or at its mouth and may be coming the other way, is tried after every other;
    // while a lane is so taken, so is its own cell, as standing where it is lets nobody through.
    const auto isInLane = [&](MapCell cell) {
        return std::ranges::count_if(edgeSteps, [&](CellStep step) {
                   const MapCell next{cell.x + step.dx, cell.y + step.dy};
                   return graph->hasNode(next) && !std::ranges::binary_search(closed, next);
               }) <= 2;
    };
    const auto isLaneCell = [&](MapCell cell) {
        return graph->hasNode(cell) && !std::ranges::binary_search(closed, cell) && isInLane(cell);
    };
    std::vector<MapCell> laneTowardsOthers;
    if (graph && graph->hasNode(own)) {
        for (const MapCell cell : tick_.occupiedCells) {
            if (cell == own || !graph->hasNode(cell))
                continue;
            if (isInLane(cell))
                laneTowardsOthers.push_back(cell);
            // The lane from the other enemy up to the enemy's own cell, and on beyond the other.
            for (const CellStep step : edgeSteps) {
                const MapCell next{cell.x + step.dx, cell.y + step.dy};
                if (next == own || !isLaneCell(next))
                    continue;
                graph->flood(
                    next, [&](MapCell reached) { return reached == own || !isLaneCell(reached); },
                    [&](MapCell reached) {
                        laneTowardsOthers.push_back(reached);
                        return true;
                    });
            }
        }
        std::ranges::sort(laneTowardsOthers);
        laneTowardsOthers.erase(std::ranges::unique(laneTowardsOthers).begin(), laneTowardsOthers.end());
    }
    const auto goesTowardsAnother = [&](Point candidate) {
        if (laneTowardsOthers.empty())
            return false;
        const MapCell cell = grid.gridPosition(candidate);
        if (cell == own)
            return true;
        ++tick_.workCounters.routeSearchCount;
        return std::ranges::any_of(graph->findPath(own, cell, closed),
                                   [&](MapCell step) { return std::ranges::binary_search(laneTowardsOthers, step); });
    };
    // At the mouth of a lane one cell wide in whose end cell another enemy stands, the way into the lane is that one's
    // only way out: a patroller that would go into the lane past it steps aside instead, off the line out of the lane.
    const auto stepAside = [&](Point towards) -> std::optional<Point> {
        if (!graph || !graph->hasNode(own) || isInLane(own))
            return std::nullopt;
        for (const CellStep step : edgeSteps) {
            const MapCell lane{own.x + step.dx, own.y + step.dy};
            if (!isLaneCell(lane) || !std::ranges::binary_search(tick_.occupiedCells, lane))
                continue;
            ++tick_.workCounters.routeSearchCount;
            const std::vector<MapCell> path = graph->findPath(own, grid.gridPosition(towards), closed);
            if (std::ranges::find(path, lane) == path.end())
                continue;
            const MapCell straightOn{own.x - step.dx, own.y - step.dy};
            std::vector<Point> asides;
            for (const CellStep side : edgeSteps) {
                const MapCell cell{own.x + side.dx, own.y + side.dy};
                const Point centre = grid.scenePosition(cell);
                if (cell != lane && cell != straightOn && graph->hasNode(cell) &&
                    !std::ranges::binary_search(closed, cell) &&
                    !std::ranges::binary_search(tick_.occupiedCells, cell) && isFree(centre))
                    asides.push_back(centre);
            }
            if (!asides.empty())
                return asides[generator.next(asides.size())];
        }
        return std::nullopt;
    };
    // Held at the edge of its round with the crowd between it and the rest of it, it gave up leg after leg through the
    // crowd: with no clear way out of its cell on its round, it steps back out of the crowd's way, to a cell a little
    // way off by a clear way, on its round or not.
    const auto leadsOutClear = [&](Point way) { return reaches(way) && !goesTowardsAnother(way); };
    if (!heldAt.empty() && graph && graph->hasNode(own) && std::ranges::none_of(clearWaysOut, leadsOutClear)) {
        std::vector<Point> back;
        for (const Point candidate : cellCentresAround(start, 2.5 * tileLength)) {
            const MapCell cell = grid.gridPosition(candidate);
            if (graph->hasNode(cell) && !std::ranges::binary_search(closed, cell) &&
                !std::ranges::binary_search(tick_.occupiedCells, cell) && leavesHeldCell(candidate) &&
                isFree(candidate) && startsClear(candidate) && leadsOutClear(candidate))
                back.push_back(candidate);
        }
        if (!back.empty())
            return EnemyPatrolDestination{back[generator.next(back.size())], false};
    }
    std::vector<Point> towardsOthers;
    for (auto first = ranked.begin(); first != ranked.end();) {
        const auto end =
            std::ranges::find_if(first, ranked.end(), [&](const auto& each) { return each.first != first->first; });
        std::vector<Point> left;
        for (auto each = first; each != end; ++each)
            left.push_back(each->second);
        const bool leaves = leavesHeldCell(first->second);
        first = end;
        while (!left.empty()) {
            std::swap(left[generator.next(left.size())], left.back());
            if (reaches(left.back())) {
                if (!goesTowardsAnother(left.back()))
                    return EnemyPatrolDestination{left.back(), isShutInAt(left.back())};
                towardsOthers.push_back(left.back());
            }
            left.pop_back();
        }
        const bool isLastOut = leaves && (first == ranked.end() || !leavesHeldCell(first->second));
        if (isLastOut && !towardsOthers.empty())
            return EnemyPatrolDestination{towardsOthers.front(), isShutInAt(towardsOthers.front())};
    }
    if (!towardsOthers.empty()) {
        if (const std::optional<Point> aside = stepAside(towardsOthers.front()))
            return EnemyPatrolDestination{*aside, false};
        return EnemyPatrolDestination{towardsOthers.front(), isShutInAt(towardsOthers.front())};
    }
    return std::nullopt;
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

std::vector<Point> EnemyNavigator::cellCentresAround(Point post, double radius) const
{
    const EnemyNavigationGraph* graph = tick_.world.navGraph();
    if (!graph)
        return {};
    const MapGrid& grid = tick_.world.grid();
    const MapCell middle = grid.gridPosition(post);
    const Int reach = std::min(saturatingInt(radius / tileLength), std::max(grid.width, grid.height));
    const MapCell first{std::max<Int>(middle.x - reach, 0), std::max<Int>(middle.y - reach, 0)};
    const MapCell last{std::min(middle.x + reach, grid.width - 1), std::min(middle.y + reach, grid.height - 1)};

    std::vector<Point> centres;
    for (Int row = first.y; row <= last.y; ++row) {
        for (Int column = first.x; column <= last.x; ++column) {
            const Point centre = grid.scenePosition({column, row});
            if (graph->hasNode({column, row}) && distance(centre, post) <= radius &&
                !std::ranges::binary_search(tick_.closedCells, MapCell{column, row}))
                centres.push_back(centre);
        }
    }
    return centres;
}

}  // namespace vxm
