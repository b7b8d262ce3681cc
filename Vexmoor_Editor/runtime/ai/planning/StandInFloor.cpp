#include "Vexmoor_Editor/runtime/ai/planning/StandInFloor.h"

#include "VXMMapCore/geometry/CellNeighbours.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"

#include <algorithm>
#include <utility>

namespace vxm {
namespace {

using EnemyMetrics::obstacleClearance;
using EnemyMetrics::tileLength;

// Whatever stands nearer a cell's centre than a cell's length stands in that cell or one beside it.
static_assert(obstacleClearance <= tileLength);

/// Calls `use` with each cell of the map in `cell` or beside it, corners included.
template <class Use>
void forEachAround(const MapGrid& grid, MapCell cell, Use use)
{
    for (Int y = cell.y - 1; y <= cell.y + 1; ++y) {
        for (Int x = cell.x - 1; x <= cell.x + 1; ++x) {
            if (grid.contains({x, y}))
                use(MapCell{x, y});
        }
    }
}

void sortUnique(std::vector<MapCell>& cells)
{
    std::ranges::sort(cells);
    const auto [last, end] = std::ranges::unique(cells);
    cells.erase(last, end);
}

}  // namespace

void StandInFloor::beginPass(std::span<const ApproachObstacle> crowd, Point target)
{
    crowd_ = crowd;
    target_ = target;
    isPrepared_ = false;
    floodedCellCount_ = 0;
    if (++pass_ == 0) {
        std::ranges::fill(targetDistancePasses_, 0);
        std::ranges::fill(crowdNearPasses_, 0);
        pass_ = 1;
    }
}

double StandInFloor::distanceFromTarget(Point target, MapCell cell)
{
    const MapGrid& grid = world_->grid();
    const Point centre = grid.scenePosition(cell);
    if (target != target_)
        return distance(centre, target);
    const std::size_t index = grid.index(cell);
    if (targetDistancePasses_[index] != pass_) {
        targetDistancePasses_[index] = pass_;
        targetDistances_[index] = distance(centre, target);
    }
    return targetDistances_[index];
}

bool StandInFloor::seesTarget(MapCell cell)
{
    enum : std::uint8_t { unknown, seen, unseen };
    const MapGrid& grid = world_->grid();
    const std::size_t index = grid.index(cell);
    if (sight_[index] == unknown)
        sight_[index] = world_->enemyHasLineOfSight(grid.scenePosition(cell), target_) ? seen : unseen;
    return sight_[index] == seen;
}

void StandInFloor::prepare(const EnemyWorldContext& world, std::span<const MapCell> closed)
{
    const MapGrid& grid = world.grid();
    const std::uint64_t graph = world.navGraph()->serial();
    if (graph != graph_ || sightTarget_ != target_) {
        sight_.assign(grid.cellCount(), 0);
        sightTarget_ = target_;
    }
    if (isPrepared_ && graph == graph_ && std::ranges::equal(closed, closed_))
        return;
    isPrepared_ = true;
    if (graph != graph_) {
        barring_.assign(grid.cellCount(), 0);
        firstInCell_.assign(grid.cellCount(), nobody);
        targetDistances_.assign(grid.cellCount(), 0);
        targetDistancePasses_.assign(grid.cellCount(), 0);
        crowdNear_.assign(grid.cellCount(), 0);
        crowdNearPasses_.assign(grid.cellCount(), 0);
    } else {
        for (const std::size_t index : barred_)
            barring_[index] = 0;
        for (const ApproachObstacle& obstacle : crowdInCells_)
            firstInCell_[grid.index(grid.gridPosition(obstacle.position))] = nobody;
    }
    barred_.clear();
    crowdInCells_.assign(crowd_.begin(), crowd_.end());
    nextInCell_.assign(crowd_.size(), nobody);
    for (std::size_t index = 0; index < crowd_.size(); ++index) {
        const ApproachObstacle& obstacle = crowd_[index];
        const MapCell cell = grid.gridPosition(obstacle.position);
        nextInCell_[index] = std::exchange(firstInCell_[grid.index(cell)], static_cast<std::uint32_t>(index));
        if (obstacle.isHolding) {
            forEachAround(grid, cell, [&](MapCell near) {
                if (distance(obstacle.position, grid.scenePosition(near)) < obstacleClearance) {
                    ++barring_[grid.index(near)];
                    barred_.push_back(grid.index(near));
                }
            });
        }
    }
    std::ranges::sort(barred_);
    const auto [last, end] = std::ranges::unique(barred_);
    barred_.erase(last, end);
    // The regions follow from the graph, the closed cells and the barred ones alone: a crowd that stands as it stood
    // keeps them from pass to pass.
    if (graph == graph_ && barred_ == regionsBarred_ && std::ranges::equal(closed, closed_))
        return;
    graph_ = graph;
    closed_.assign(closed.begin(), closed.end());
    regionsBarred_ = barred_;
    regions_.assign(grid.cellCount(), noRegion);
    records_.clear();
}

bool StandInFloor::isBarred(MapCell cell) const
{
    const std::size_t index = world_->grid().index(cell);
    return barring_[index] > static_cast<std::size_t>(std::ranges::count(ownBarring_, index));
}

StandInFloor::Region StandInFloor::regionAt(MapCell cell)
{
    const MapGrid& grid = world_->grid();
    if (const Region known = regions_[grid.index(cell)]; known != noRegion)
        return known;
    const Region region = static_cast<Region>(records_.size() + 1);
    RegionRecord record{.bounds = {cell, cell}};
    world_->navGraph()->flood(
        cell,
        [&](MapCell next) {
            if (isClosed(next))
                return true;
            if (barring_[grid.index(next)] == 0)
                return false;
            record.closedBeside.push_back(next);
            return true;
        },
        [&](MapCell reached) {
            ++floodedCellCount_;
            regions_[grid.index(reached)] = region;
            record.bounds = {{std::min(record.bounds.first.x, reached.x), std::min(record.bounds.first.y, reached.y)},
                             {std::max(record.bounds.last.x, reached.x), std::max(record.bounds.last.y, reached.y)}};
            return true;
        });
    record.closedBeside.insert(record.closedBeside.end(), closed_.begin(), closed_.end());
    sortUnique(record.closedBeside);
    records_.push_back(std::move(record));
    return region;
}

void StandInFloor::include(MapCell cell)
{
    if (!bounds_) {
        bounds_ = CellBounds{cell, cell};
        return;
    }
    bounds_ = CellBounds{{std::min(bounds_->first.x, cell.x), std::min(bounds_->first.y, cell.y)},
                         {std::max(bounds_->last.x, cell.x), std::max(bounds_->last.y, cell.y)}};
}

void StandInFloor::reach(const EnemyWorldContext& world, std::span<const MapCell> closed, MapCell start,
                         EnemyID traveller)
{
    world_ = &world;
    prepare(world, closed);
    const MapGrid& grid = world.grid();
    const EnemyNavigationGraph& graph = *world.navGraph();
    start_ = start;
    ownReached_.clear();
    reachedRegions_.clear();
    bounds_.reset();
    closedOnTheWay_.assign(closed_.begin(), closed_.end());
    traveller_ = traveller;
    ownBarring_.clear();
    ownPositions_.clear();
    for (const ApproachObstacle& obstacle : crowd_) {
        if (obstacle.id == traveller)
            ownPositions_.push_back(obstacle.position);
        if (obstacle.id == traveller && obstacle.isHolding) {
            forEachAround(grid, grid.gridPosition(obstacle.position), [&](MapCell near) {
                if (distance(obstacle.position, grid.scenePosition(near)) < obstacleClearance)
                    ownBarring_.push_back(grid.index(near));
            });
        }
    }
    if (!graph.hasNode(start)) {
        std::erase(closedOnTheWay_, start);
        sortUnique(closedOnTheWay_);
        return;
    }
    if (!ownBarring_.empty()) {
        reachThroughOwnCells(start);
        return;
    }
    include(start);
    if (!isClosed(start) && !isBarred(start)) {
        // Neither closed nor barred, the start is in no list of closed cells.
        const Region region = regionAt(start);
        reachedRegions_.push_back(region);
        const RegionRecord& record = records_[region - 1];
        bounds_ = record.bounds;
        closedOnTheWay_ = record.closedBeside;
        return;
    }
    // From a cell that it may not enter, it gets out into the open cells beside it.
    for (const CellStep step : edgeSteps) {
        const std::optional<MapCell> next = neighbour(start, step);
        if (!next || !graph.hasNode(*next) || isClosed(*next))
            continue;
        if (isBarred(*next))
            closedOnTheWay_.push_back(*next);
        else
            addRegion(regionAt(*next));
    }
    std::erase(closedOnTheWay_, start);
    sortUnique(closedOnTheWay_);
}

void StandInFloor::addRegion(Region region)
{
    if (std::ranges::find(reachedRegions_, region) != reachedRegions_.end())
        return;
    reachedRegions_.push_back(region);
    const RegionRecord& record = records_[region - 1];
    include(record.bounds.first);
    include(record.bounds.last);
    closedOnTheWay_.insert(closedOnTheWay_.end(), record.closedBeside.begin(), record.closedBeside.end());
}

/// One that holds its ground may pass the cells that it bars itself, a few round it, which the shared regions leave
/// out: it gets through those into the regions beside them. A flood of its own through the whole floor, for each of a
/// crowd that stands round a tank behind glass on the largest level, cost a tick ten times as much.
void StandInFloor::reachThroughOwnCells(MapCell start)
{
    const MapGrid& grid = world_->grid();
    const EnemyNavigationGraph& graph = *world_->navGraph();
    const auto isOwn = [&](MapCell cell) { return barring_[grid.index(cell)] > 0 && !isBarred(cell); };
    std::vector<MapCell> next = {start};
    const auto enterRegion = [&](Region region) {
        addRegion(region);
        // A cell it bars itself beside the region is open to it from there.
        const RegionRecord& record = records_[region - 1];
        for (const std::size_t index : ownBarring_) {
            const MapCell cell = grid.cell(index);
            if (std::ranges::binary_search(record.closedBeside, cell) && !isClosed(cell) && isOwn(cell))
                next.push_back(cell);
        }
    };
    while (!next.empty()) {
        const MapCell cell = next.back();
        next.pop_back();
        if (std::ranges::find(ownReached_, cell) != ownReached_.end())
            continue;
        ownReached_.push_back(cell);
        ++floodedCellCount_;
        include(cell);
        for (const CellStep step : edgeSteps) {
            const std::optional<MapCell> side = neighbour(cell, step);
            if (!side || !graph.hasNode(*side) || isClosed(*side))
                continue;
            if (barring_[grid.index(*side)] == 0)
                enterRegion(regionAt(*side));
            else if (isBarred(*side))
                closedOnTheWay_.push_back(*side);
            else
                next.push_back(*side);
        }
    }
    std::erase_if(closedOnTheWay_, [&](MapCell cell) { return !isClosed(cell) && isOwn(cell); });
    std::erase(closedOnTheWay_, start);
    sortUnique(closedOnTheWay_);
}

bool StandInFloor::isReachable(MapCell cell) const
{
    const std::size_t index = world_->grid().index(cell);
    if (cell == start_)
        return bounds_.has_value();
    if (regions_[index] == noRegion)
        return std::ranges::find(ownReached_, cell) != ownReached_.end();
    return std::ranges::find(reachedRegions_, regions_[index]) != reachedRegions_.end();
}

bool StandInFloor::isStoodNear(MapCell cell, double near)
{
    const MapGrid& grid = world_->grid();
    const Point centre = grid.scenePosition(cell);
    const auto isNear = [&](const ApproachObstacle& obstacle) { return isNearer(obstacle.position, centre, near); };
    if (near > tileLength)
        return std::ranges::any_of(crowd_,
                                   [&](const auto& obstacle) { return obstacle.id != traveller_ && isNear(obstacle); });
    const auto countNear = [&] {
        std::uint32_t count = 0;
        forEachAround(grid, cell, [&](MapCell around) {
            for (std::uint32_t index = firstInCell_[grid.index(around)]; index != nobody; index = nextInCell_[index])
                count += isNear(crowd_[index]) ? 1 : 0;
        });
        return count;
    };
    const auto own = static_cast<std::uint32_t>(
        std::ranges::count_if(ownPositions_, [&](Point position) { return isNearer(position, centre, near); }));
    if (near != tileLength)
        return countNear() > own;
    // A cell's length is the usual measure, and every traveller of the pass asks it of the same cells.
    const std::size_t index = grid.index(cell);
    if (crowdNearPasses_[index] != pass_) {
        crowdNearPasses_[index] = pass_;
        crowdNear_[index] = countNear();
    }
    return crowdNear_[index] > own;
}

}  // namespace vxm
