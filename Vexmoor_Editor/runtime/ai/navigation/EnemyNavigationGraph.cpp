#include "Vexmoor_Editor/runtime/ai/navigation/EnemyNavigationGraph.h"

#include "VXMMapCore/geometry/CellNeighbours.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"

#include <queue>

#include <algorithm>
#include <atomic>
#include <functional>

namespace vxm {
namespace {

constexpr double halfCell = EnemyMetrics::tileLength / 2;

std::atomic<std::uint64_t> nextSerial{1};

/// For a cell whose centre is this far from the nearest wall or border.
float costAtDistance(double distance)
{
    const double clearance = distance - (EnemyMetrics::routeRadius + EnemyMetrics::clearanceMargin);
    const double tightness = clamp01(1 - clearance / halfCell);
    return static_cast<float>(1 + 3 * tightness * tightness);
}

MapCell stepped(MapCell cell, CellStep step)
{
    return {cell.x + step.dx, cell.y + step.dy};
}

}  // namespace

EnemyNavigationGraph::EnemyNavigationGraph(MapGrid grid, const std::vector<std::uint8_t>& blocked)
    : grid_(grid),
      serial_(nextSerial++),
      regions_(grid.cellCount(), noRegion),
      costs_(grid.cellCount()),
      visits_(grid.cellCount())
{
    labelRegions(blocked);
    for (Int row = 0; row < grid.height; ++row) {
        for (Int column = 0; column < grid.width; ++column)
            costs_[grid.index({column, row})] = costOf({column, row});
    }
}

void EnemyNavigationGraph::labelRegions(const std::vector<std::uint8_t>& blocked)
{
    Index region = noRegion;
    std::vector<MapCell> pending;
    const auto isUnlabelled = [&](std::size_t index) { return !blocked[index] && regions_[index] == noRegion; };
    const auto label = [&](MapCell cell) {
        regions_[grid_.index(cell)] = region;
        pending.push_back(cell);
    };
    for (std::size_t seed = 0; seed < regions_.size(); ++seed) {
        if (!isUnlabelled(seed))
            continue;
        ++region;
        label(grid_.cell(seed));
        while (!pending.empty()) {
            const MapCell cell = pending.back();
            pending.pop_back();
            for (const CellStep step : edgeSteps) {
                const MapCell next = stepped(cell, step);
                if (grid_.contains(next) && isUnlabelled(grid_.index(next)))
                    label(next);
            }
        }
    }
}

/// Only the eight cells around matter: anything farther leaves more than half a cell of room.
float EnemyNavigationGraph::costOf(MapCell cell) const
{
    constexpr std::array<CellStep, 4> cornerSteps{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
    const auto isClosed = [&](CellStep step) { return !hasNode(stepped(cell, step)); };
    if (std::ranges::any_of(edgeSteps, isClosed))
        return costAtDistance(halfCell);
    if (std::ranges::any_of(cornerSteps, isClosed))
        return costAtDistance(halfCell * std::numbers::sqrt2);
    return 1;
}

bool EnemyNavigationGraph::connects(MapCell start, MapCell goal) const
{
    return hasNode(start) && hasNode(goal) && regions_[grid_.index(start)] == regions_[grid_.index(goal)];
}

std::vector<MapCell> EnemyNavigationGraph::findPath(MapCell start, MapCell goal, std::span<const MapCell> closed) const
{
    if (!connects(start, goal) || !search(start, goal, closed))
        return {};
    std::vector<MapCell> path{goal};
    while (path.back() != start)
        path.push_back(grid_.cell(visits_[grid_.index(path.back())].predecessor));
    std::ranges::reverse(path);
    return path;
}

/// A*. Sums of the float costs are exact in a double, so equal paths tie exactly.
bool EnemyNavigationGraph::search(MapCell start, MapCell goal, std::span<const MapCell> closed) const
{
    const auto isOpen = [&](MapCell cell) { return hasNode(cell) && !std::ranges::binary_search(closed, cell); };
    if (!isOpen(goal))
        return false;
    using Entry = std::pair<double, Index>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const std::uint32_t number = ++searchCount_;
    const auto leastCostFrom = [&](MapCell cell) {
        return static_cast<double>(std::abs(cell.x - goal.x) + std::abs(cell.y - goal.y));
    };
    const auto reach = [&](MapCell cell, double cost, Index predecessor) {
        const auto index = static_cast<Index>(grid_.index(cell));
        Visit& visit = visits_[index];
        if (visit.search == number && visit.cost <= cost)
            return;
        visit = {cost, predecessor, number};
        open.emplace(cost + leastCostFrom(cell), index);
    };

    reach(start, 0, 0);
    while (!open.empty() && open.top().second != grid_.index(goal)) {
        const auto [estimate, index] = open.top();
        open.pop();
        const MapCell cell = grid_.cell(index);
        const double cost = visits_[index].cost;
        const bool isSuperseded = estimate > cost + leastCostFrom(cell);
        if (isSuperseded)
            continue;
        for (const CellStep step : edgeSteps) {
            const MapCell next = stepped(cell, step);
            if (isOpen(next))
                reach(next, cost + traversalCost(next), index);
        }
    }
    return !open.empty();
}

}  // namespace vxm
