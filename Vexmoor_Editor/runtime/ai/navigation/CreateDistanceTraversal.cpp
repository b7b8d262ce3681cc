#include "Vexmoor_Editor/runtime/ai/navigation/CreateDistanceTraversal.h"

#include "Platform/base/Fatal.h"
#include "VXMMapCore/geometry/CellNeighbours.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"

#include <algorithm>

namespace vxm {
namespace {

constexpr std::array<CellStep, 4> neighbourOrder{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

/// A breadth-first flood away from a target, one depth at a time.
class OutwardFlood {
public:
    struct Step {
        MapCell cell;
        Point position;
        /// The place of the step that this one was reached from.
        std::size_t predecessor = 0;
    };

    OutwardFlood(const EnemyWorldContext& world, Point from, Point target, double range)
        : world_(world),
          target_(target),
          range_(range),
          isDiscovered_(world.grid().cellCount()),
          steps_{{world.grid().gridPosition(from), from}}
    {
        isDiscovered_[world.grid().index(steps_.front().cell)] = true;
    }

    /// Returns the steps of the next depth, valid until the next call; none when the flood has run dry.
    std::span<const Step> advance()
    {
        const std::size_t depthEnd = steps_.size();
        for (; expandedCount_ < depthEnd; ++expandedCount_) {
            for (const CellStep offset : neighbourOrder)
                tryStep(expandedCount_, offset);
        }
        return std::span(steps_).subspan(depthEnd);
    }

    std::vector<Point> waypointsTo(const Step& last) const
    {
        std::vector<Point> waypoints;
        for (const Step* step = &last; step != &steps_.front(); step = &steps_[step->predecessor])
            waypoints.push_back(step->position);
        std::ranges::reverse(waypoints);
        return waypoints;
    }

private:
    void tryStep(std::size_t place, CellStep offset)
    {
        const MapGrid& grid = world_.grid();
        const Step from = steps_[place];
        const MapCell cell{from.cell.x + offset.dx, from.cell.y + offset.dy};
        if (!world_.navGraph()->hasNode(cell) || isDiscovered_[grid.index(cell)])
            return;
        const Point centre = grid.scenePosition(cell);
        const double outwardness = dot(centre - from.position, from.position - target_);
        const bool leadsOutward = place == 0 ? outwardness > 0 : outwardness >= 0;
        // Every step gains distance, so nothing beyond the range leads back into it.
        if (!leadsOutward || distance(centre, target_) > range_ || !world_.enemyHasLineOfSight(centre, target_) ||
            !world_.enemyMovementClearance(from.position, centre, EnemyMetrics::routeRadius))
            return;
        isDiscovered_[grid.index(cell)] = true;
        steps_.push_back({cell, centre, place});
    }

    const EnemyWorldContext& world_;
    Point target_;
    double range_;
    std::vector<bool> isDiscovered_;
    /// In order of discovery, the start first.
    std::vector<Step> steps_;
    std::size_t expandedCount_ = 0;
};

}  // namespace

std::optional<EnemyCreateDistancePlan> createDistanceTraversal(const EnemyWorldContext& world, Point from, Point target,
                                                               double standoffDistance, double firingRange)
{
    require(from.isFinite() && target.isFinite() && standoffDistance >= 0 && std::isfinite(firingRange) &&
                firingRange > standoffDistance,
            "Create-distance planning requires finite positions, valid distance bounds, and a nonempty map");
    if (!world.navGraph() || !world.navGraph()->hasNode(world.grid().gridPosition(from)))
        return std::nullopt;

    const double startDistance = distance(from, target);
    OutwardFlood flood(world, from, target, firingRange);
    for (auto depth = flood.advance(); !depth.empty(); depth = flood.advance()) {
        const OutwardFlood::Step* best = nullptr;
        for (const OutwardFlood::Step& step : depth) {
            const double reached = distance(step.position, target);
            if (reached > startDistance && reached >= standoffDistance && (!best || step.cell < best->cell))
                best = &step;
        }
        if (best)
            return EnemyCreateDistancePlan(target, flood.waypointsTo(*best));
    }
    return std::nullopt;
}

}  // namespace vxm
