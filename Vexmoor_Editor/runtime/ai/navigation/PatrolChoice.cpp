#include "Vexmoor_Editor/runtime/ai/navigation/PatrolChoice.h"

#include "VXMMapCore/geometry/CellNeighbours.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"

#include <algorithm>
#include <ranges>

namespace vxm {

using namespace EnemyMetrics;

namespace {

/// How many steps of a path out of a held patroller's cell must keep off the crowd for the way to start clear.
constexpr std::size_t crowdSteps = 3;

}  // namespace

std::vector<Point> cellCentresAround(const EnemyTick& tick, Point post, double radius)
{
    const EnemyNavigationGraph* graph = tick.world.navGraph();
    if (!graph)
        return {};
    const MapGrid& grid = tick.world.grid();
    const MapCell middle = grid.gridPosition(post);
    const Int reach = std::min(saturatingInt(radius / tileLength), std::max(grid.width, grid.height));
    const MapCell first{std::max<Int>(middle.x - reach, 0), std::max<Int>(middle.y - reach, 0)};
    const MapCell last{std::min(middle.x + reach, grid.width - 1), std::min(middle.y + reach, grid.height - 1)};

    std::vector<Point> centres;
    for (Int row = first.y; row <= last.y; ++row) {
        for (Int column = first.x; column <= last.x; ++column) {
            const Point centre = grid.scenePosition({column, row});
            if (graph->hasNode({column, row}) && distance(centre, post) <= radius &&
                !std::ranges::binary_search(tick.closedCells, MapCell{column, row}))
                centres.push_back(centre);
        }
    }
    return centres;
}

std::vector<Point> heldSpots(const Enemy& enemy, double now)
{
    std::vector<Point> spots;
    const auto* patrol = enemy.behaviorAs<EnemyPatrolState>();
    const auto& watchdog = enemy.patrolWatchdog;
    for (const EnemyCellHold* hold : {patrol ? &patrol->held : nullptr, watchdog ? &watchdog->cell : nullptr}) {
        if (hold && hold->heldFor(now) >= patrolHeldDelay)
            spots.push_back(*hold->spot);
    }
    return spots;
}

double longestHold(const Enemy& enemy, double now)
{
    const auto* patrol = enemy.behaviorAs<EnemyPatrolState>();
    const auto& watchdog = enemy.patrolWatchdog;
    return std::max(patrol ? patrol->held.heldFor(now) : 0, watchdog ? watchdog->cell.heldFor(now) : 0);
}

bool isHeld(const Enemy& enemy, double now)
{
    return longestHold(enemy, now) >= patrolHeldDelay;
}

PatrolChoice::PatrolChoice(const EnemyTick& tick, const Enemy& enemy, std::optional<Point> awayFrom)
    : tick_(tick),
      grid_(tick.world.grid()),
      graph_(tick.world.navGraph()),
      id_(enemy.id),
      heldFor_(longestHold(enemy, tick.currentTime)),
      start_(enemy.body.position),
      own_(grid_.gridPosition(start_)),
      awayFrom_(awayFrom),
      keptFrom_(grid_.gridPosition(awayFrom.value_or(start_))),
      heldAt_(heldSpots(enemy, tick.currentTime))
{
    crowdCells_.assign(tick_.occupiedCells.begin(), tick_.occupiedCells.end());
    for (const Point destination : tick_.patrolDestinations)
        crowdCells_.push_back(grid_.gridPosition(destination));
    std::ranges::sort(crowdCells_);

    if (!isOnGraph())
        return;
    // One bound for a spot farther from the patroller than where it stands goes the same way along a lane. One beyond
    // the reach of every path to the round is in the way of none.
    const auto goesOnAhead = [&](MapCell other) {
        const auto leg = std::ranges::lower_bound(tick_.patrolLegs, other, {}, &EnemyPatrolLeg::cell);
        return leg != tick_.patrolLegs.end() && leg->cell == other &&
               distance(start_, leg->destination) > distance(start_, grid_.scenePosition(other));
    };
    const double reach = distance(start_, enemy.spawnPosition) + enemy.mobile().patrolRadius + tileLength;
    for (const MapCell cell : tick_.occupiedCells) {
        if (cell == own_ || !graph_->hasNode(cell))
            continue;
        if (isInLane(cell)) {
            if (distance(start_, grid_.scenePosition(cell)) <= reach && !goesOnAhead(cell))
                inTheWayInLanes_.push_back(cell);
            laneTowardsOthers_.push_back(cell);
        }
        // The lane from the other enemy up to the patroller's own cell, and on beyond the other.
        for (const CellStep step : edgeSteps) {
            const MapCell next{cell.x + step.dx, cell.y + step.dy};
            if (next == own_ || !isLaneCell(next))
                continue;
            graph_->flood(
                next, [&](MapCell reached) { return reached == own_ || !isLaneCell(reached); },
                [&](MapCell reached) {
                    laneTowardsOthers_.push_back(reached);
                    return true;
                });
        }
    }
    for (const EnemyHeldPatroller& held : tick_.heldPatrollers) {
        const MapCell cell = grid_.gridPosition(held.position);
        if (held.id == id_ || distance(start_, held.position) > reach)
            continue;
        for (Int dy = -1; dy <= 1; ++dy) {
            for (Int dx = -1; dx <= 1; ++dx)
                besideHeld_.push_back({cell.x + dx, cell.y + dy});
        }
    }
    std::ranges::sort(besideHeld_);
    besideHeld_.erase(std::ranges::unique(besideHeld_).begin(), besideHeld_.end());
    // One at a lane's mouth stands in the lane's only way out, as much in the way as one inside it.
    if (!tick_.heldPatrollers.empty() && (isLaneCell(own_) || isAtLaneMouth())) {
        std::vector<MapCell> lane;
        graph_->flood(
            own_, [&](MapCell reached) { return !isLaneCell(reached); },
            [&](MapCell reached) {
                lane.push_back(reached);
                return true;
            });
        std::ranges::sort(lane);
        for (const EnemyHeldPatroller& held : tick_.heldPatrollers) {
            const MapCell cell = grid_.gridPosition(held.position);
            if (held.id != id_ && cell != own_ && givesWayTo(held) && std::ranges::binary_search(lane, cell)) {
                heldBeside_.push_back(held.position);
                const auto leg = std::ranges::lower_bound(tick_.patrolLegs, cell, {}, &EnemyPatrolLeg::cell);
                if (leg != tick_.patrolLegs.end() && leg->cell == cell)
                    heldBound_.push_back(grid_.gridPosition(leg->destination));
            }
        }
        std::ranges::sort(heldBound_);
    }
    std::ranges::sort(laneTowardsOthers_);
    laneTowardsOthers_.erase(std::ranges::unique(laneTowardsOthers_).begin(), laneTowardsOthers_.end());
}

PatrolChoice::Preference PatrolChoice::preference(Point candidate) const
{
    const bool leaves = leavesHeldCell(candidate);
    return {.meetsNoOneInLane = meetsNoOneInLane(candidate),
            .givesWay = givesWay(candidate),
            .leavesHeldCell = leaves,
            .leavesClear = leaves && startsClear(candidate),
            .keepsOffHeld = keepsOffHeld(candidate),
            .isFree = isFree(candidate),
            .awayness = awayness(candidate),
            .isUncrowded = isUncrowded(candidate)};
}

const std::vector<MapCell>& PatrolChoice::pathTo(Point candidate) const
{
    const MapCell cell = grid_.gridPosition(candidate);
    if (!pathTo_ || pathTo_->first != cell) {
        ++tick_.workCounters.routeSearchCount;
        pathTo_.emplace(cell, graph_->findPath(own_, cell, tick_.closedCells));
    }
    return pathTo_->second;
}

bool PatrolChoice::isOnGraph() const
{
    return graph_ && graph_->hasNode(own_);
}

bool PatrolChoice::leavesHeldCell(Point candidate) const
{
    return isHeld() &&
           std::ranges::all_of(heldAt_, [&](Point held) { return distance(candidate, held) >= 1.5 * tileLength; });
}

bool PatrolChoice::meetsNoOneInLane(Point candidate) const
{
    if (inTheWayInLanes_.empty())
        return true;
    return std::ranges::none_of(pathTo(candidate),
                                [&](MapCell step) { return std::ranges::binary_search(inTheWayInLanes_, step); });
}

bool PatrolChoice::givesWay(Point candidate) const
{
    if (heldBeside_.empty() || grid_.gridPosition(candidate) == own_)
        return false;
    if (std::ranges::any_of(heldBeside_, [&](Point held) { return dot(candidate - start_, held - start_) >= 0; }))
        return false;
    const std::vector<MapCell>& path = pathTo(candidate);
    return std::ranges::none_of(
        heldBeside_, [&](Point held) { return std::ranges::find(path, grid_.gridPosition(held)) != path.end(); });
}

bool PatrolChoice::startsClear(Point candidate, std::span<const MapCell> disregarded) const
{
    if (!isOnGraph())
        return true;
    const std::vector<MapCell>& path = pathTo(candidate);
    return std::ranges::none_of(path | std::views::take(crowdSteps + 1), [&](MapCell step) {
        return step != own_ && std::ranges::binary_search(crowdCells_, step) &&
               !std::ranges::binary_search(disregarded, step);
    });
}

bool PatrolChoice::keepsOffHeld(Point candidate) const
{
    if (besideHeld_.empty())
        return true;
    return std::ranges::none_of(
        pathTo(candidate), [&](MapCell step) { return step != own_ && std::ranges::binary_search(besideHeld_, step); });
}

bool PatrolChoice::isFree(Point candidate) const
{
    return std::ranges::find(tick_.patrolDestinations, candidate) == tick_.patrolDestinations.end();
}

int PatrolChoice::awayness(Point candidate) const
{
    if (!awayFrom_ || dot(candidate - start_, *awayFrom_ - start_) >= 0)
        return 0;
    if (keptFrom_ == own_ || !isOnGraph())
        return 2;
    const std::vector<MapCell>& path = pathTo(candidate);
    return std::ranges::find(path, keptFrom_) == path.end() ? 2 : 1;
}

bool PatrolChoice::isUncrowded(Point candidate) const
{
    const MapCell cell = grid_.gridPosition(candidate);
    for (Int dy = -1; dy <= 1; ++dy) {
        for (Int dx = -1; dx <= 1; ++dx) {
            const MapCell beside{cell.x + dx, cell.y + dy};
            if (beside != own_ && isOccupied(beside))
                return false;
        }
    }
    return true;
}

bool PatrolChoice::reaches(Point candidate) const
{
    ++tick_.workCounters.routeSearchCount;
    return tick_.world.hasGridPath(start_, candidate, tick_.closedCells);
}

bool PatrolChoice::goesTowardsAnother(Point candidate) const
{
    if (laneTowardsOthers_.empty())
        return false;
    const MapCell cell = grid_.gridPosition(candidate);
    if (cell == own_)
        return true;
    ++tick_.workCounters.routeSearchCount;
    return std::ranges::any_of(graph_->findPath(own_, cell, tick_.closedCells),
                               [&](MapCell step) { return std::ranges::binary_search(laneTowardsOthers_, step); });
}

bool PatrolChoice::isShutInAt(Point candidate, std::span<const Point> round) const
{
    return grid_.gridPosition(candidate) == own_ && round.size() > 1 &&
           std::ranges::none_of(round, [&](Point other) { return other != candidate && reaches(other); });
}

std::optional<Point> PatrolChoice::stepAside(Point towards, RandomGenerator& generator) const
{
    if (!isOnGraph() || isInLane(own_))
        return std::nullopt;
    for (const CellStep step : edgeSteps) {
        const MapCell lane{own_.x + step.dx, own_.y + step.dy};
        if (!isLaneCell(lane) || !isOccupied(lane))
            continue;
        ++tick_.workCounters.routeSearchCount;
        const std::vector<MapCell> path = graph_->findPath(own_, grid_.gridPosition(towards), tick_.closedCells);
        if (std::ranges::find(path, lane) == path.end())
            continue;
        const MapCell straightOn{own_.x - step.dx, own_.y - step.dy};
        std::vector<Point> asides;
        for (const CellStep side : edgeSteps) {
            const MapCell cell{own_.x + side.dx, own_.y + side.dy};
            const Point centre = grid_.scenePosition(cell);
            if (cell != lane && cell != straightOn && graph_->hasNode(cell) && !isClosed(cell) && !isOccupied(cell) &&
                isFree(centre))
                asides.push_back(centre);
        }
        if (!asides.empty())
            return asides[generator.next(asides.size())];
    }
    return std::nullopt;
}

std::optional<Point> PatrolChoice::stepOutOfTheWay(RandomGenerator& generator) const
{
    if (heldBeside_.empty())
        return std::nullopt;
    std::vector<Point> out;
    for (const Point candidate : cellCentresAround(tick_, start_, 2.5 * tileLength)) {
        if (distance(candidate, start_) >= 1.5 * tileLength && !isOccupied(grid_.gridPosition(candidate)) &&
            isFree(candidate) && givesWay(candidate) && startsClear(candidate, heldBound_) && reaches(candidate))
            out.push_back(candidate);
    }
    if (out.empty())
        return std::nullopt;
    return out[generator.next(out.size())];
}

std::optional<Point> PatrolChoice::stepBack(RandomGenerator& generator) const
{
    std::vector<Point> back;
    for (const Point candidate : cellCentresAround(tick_, start_, 2.5 * tileLength)) {
        if (!isOccupied(grid_.gridPosition(candidate)) && leavesHeldCell(candidate) && isFree(candidate) &&
            startsClear(candidate) && leadsOutClear(candidate))
            back.push_back(candidate);
    }
    if (back.empty())
        return std::nullopt;
    return back[generator.next(back.size())];
}

bool PatrolChoice::givesWayTo(const EnemyHeldPatroller& held) const
{
    return !isHeld() || held.heldFor > heldFor_ || (held.heldFor == heldFor_ && held.id < id_);
}

bool PatrolChoice::isInLane(MapCell cell) const
{
    return std::ranges::count_if(edgeSteps, [&](CellStep step) {
               const MapCell next{cell.x + step.dx, cell.y + step.dy};
               return graph_->hasNode(next) && !isClosed(next);
           }) <= 2;
}

bool PatrolChoice::isAtLaneMouth() const
{
    return std::ranges::any_of(edgeSteps, [&](CellStep step) {
        return isLaneCell({own_.x + step.dx, own_.y + step.dy});
    });
}

bool PatrolChoice::isLaneCell(MapCell cell) const
{
    return graph_->hasNode(cell) && !isClosed(cell) && isInLane(cell);
}

bool PatrolChoice::isClosed(MapCell cell) const
{
    return std::ranges::binary_search(tick_.closedCells, cell);
}

bool PatrolChoice::isOccupied(MapCell cell) const
{
    return std::ranges::binary_search(tick_.occupiedCells, cell);
}

}  // namespace vxm
