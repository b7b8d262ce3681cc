#pragma once

#include "Vexmoor_Editor/runtime/ai/Enemy.h"
#include "Vexmoor_Editor/runtime/ai/navigation/EnemyWorldContext.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vxm {

/// An enemy as those that close in on the target see it when a pass begins.
struct ApproachObstacle {
    EnemyID id;
    Point position;
    /// Whether it stands and fires at the target, so that others go round it.
    bool isHolding = false;
};

/// Whether `distance(a, b) < near`, answered without the distance where a coordinate alone is as far apart: no
/// distance is less than either coordinate's difference.
inline bool isNearer(Point a, Point b, double near)
{
    return std::abs(b.x - a.x) < near && std::abs(b.y - a.y) < near && distance(a, b) < near;
}

/// The cells from `first` to `last`, both included, in columns and rows.
struct CellBounds {
    MapCell first;
    MapCell last;
};

/// The floor that enemies with no route to the target can get to, shared by all of them in a pass. A cell is barred to
/// an enemy when one that holds its ground, other than itself, stands too near its centre for it to pass; the open
/// floor parts into regions at barred and closed cells. Each region is flooded when the first enemy in it asks, so a
/// pass floods each region that such enemies stand in once, however many stand there.
class StandInFloor {
public:
    /// Forgets the last pass's floor. The crowd is the new pass's, and must outlive it; the target is where it closes
    /// in.
    void beginPass(std::span<const ApproachObstacle> crowd, Point target);

    /// Works out what `traveller`, whose cell is `start`, can get to without entering a closed cell, which are sorted,
    /// or a cell barred to it. The answers below are for it until the next call. The world has a navigation graph.
    void reach(const EnemyWorldContext& world, std::span<const MapCell> closed, MapCell start, EnemyID traveller);

    bool isReachable(MapCell cell) const;
    /// Round every reachable cell; none when there is none.
    const std::optional<CellBounds>& bounds() const { return bounds_; }
    /// The closed cells, and the barred cells beside reachable ones, but the start. Sorted.
    const std::vector<MapCell>& closedOnTheWay() const { return closedOnTheWay_; }

    /// Whether one of the crowd other than the traveller stands nearer than `near` to the cell's centre.
    bool isStoodNear(MapCell cell, double near);

    /// `distance(centre, target)` of the cell's centre, worked out once a pass for the pass's target. After `reach`.
    double distanceFromTarget(Point target, MapCell cell);

    /// Whether the pass's target is in sight from the cell's centre, worked out once for as long as the target stands
    /// where it stands. After `reach`.
    bool seesTarget(MapCell cell);

    /// How many cells the floods of this pass have reached.
    std::size_t floodedCellCount() const { return floodedCellCount_; }

private:
    using Region = std::uint32_t;

    struct RegionRecord {
        CellBounds bounds;
        /// The closed cells and the barred cells that border the region. Sorted.
        std::vector<MapCell> closedBeside;
    };

    static constexpr Region noRegion = 0;

    void prepare(const EnemyWorldContext& world, std::span<const MapCell> closed);
    bool isClosed(MapCell cell) const { return std::ranges::binary_search(closed_, cell); }
    /// By those that hold their ground, `traveller`'s own cells given back.
    bool isBarred(MapCell cell) const;
    Region regionAt(MapCell cell);
    void addRegion(Region region);
    void reachThroughOwnCells(MapCell start);
    void include(MapCell cell);

    static constexpr std::uint32_t nobody = UINT32_MAX;

    std::span<const ApproachObstacle> crowd_;
    Point target_;
    /// Counts the passes, so that a distance worked out in an earlier one is not taken for this one's.
    std::uint32_t pass_ = 0;
    /// For each cell, the first of the crowd that stands in it, and for each of the crowd, the next in its cell.
    std::vector<std::uint32_t> firstInCell_;
    std::vector<std::uint32_t> nextInCell_;
    /// The crowd that `firstInCell_` was filled from.
    std::vector<ApproachObstacle> crowdInCells_;
    std::vector<double> targetDistances_;
    std::vector<std::uint32_t> targetDistancePasses_;
    /// For each cell, how many of the crowd stand nearer than a cell's length to its centre.
    std::vector<std::uint32_t> crowdNear_;
    std::vector<std::uint32_t> crowdNearPasses_;
    const EnemyWorldContext* world_ = nullptr;
    bool isPrepared_ = false;
    /// For each cell, whether the target is in sight from its centre, once known, and where the target stood then.
    std::vector<std::uint8_t> sight_;
    std::optional<Point> sightTarget_;
    /// For each cell, how many that hold their ground bar it.
    std::vector<std::uint32_t> barring_;
    /// The indices of the cells barred in this pass. Sorted.
    std::vector<std::size_t> barred_;
    /// What the regions were worked out for: the graph's serial, the closed cells and the barred cells.
    std::uint64_t graph_ = 0;
    std::vector<MapCell> closed_;
    std::vector<std::size_t> regionsBarred_;
    std::vector<Region> regions_;
    /// Indexed by region less one.
    std::vector<RegionRecord> records_;
    std::size_t floodedCellCount_ = 0;

    // The present traveller's reach.
    EnemyID traveller_;
    /// Where the crowd has the traveller.
    std::vector<Point> ownPositions_;
    MapCell start_;
    /// The cells that the traveller itself bars, which it may enter.
    std::vector<std::size_t> ownBarring_;
    std::vector<Region> reachedRegions_;
    /// For a traveller that holds its ground: the cells it reaches that it bars itself, its own among them.
    std::vector<MapCell> ownReached_;
    std::optional<CellBounds> bounds_;
    std::vector<MapCell> closedOnTheWay_;
};

}  // namespace vxm
