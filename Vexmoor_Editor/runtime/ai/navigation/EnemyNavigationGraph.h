#pragma once

#include "VXMMapCore/geometry/CellNeighbours.h"
#include "VXMMapCore/geometry/MapGrid.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vxm {

/// The cells on which enemies may drive, joined along their edges and dearer next to walls and the border.
class EnemyNavigationGraph {
public:
    /// `blocked` has an entry for each cell, in row-major order; zero is open.
    EnemyNavigationGraph(MapGrid grid, const std::vector<std::uint8_t>& blocked);

    /// Tells this graph from every other made in this process, so that what was worked out on one is never taken for
    /// another's, even one made in its place.
    std::uint64_t serial() const { return serial_; }
    /// False for blocked cells and outside the map.
    bool hasNode(MapCell cell) const { return grid_.contains(cell) && regions_[grid_.index(cell)] != noRegion; }
    /// The cost of entering a cell that has a node, from 1 to 4.
    float traversalCost(MapCell cell) const { return costs_[grid_.index(cell)]; }
    /// Whether there is a path, answered without a search.
    bool connects(MapCell start, MapCell goal) const;

    /// A cheapest path with both its ends, or nothing at all, that enters none of the closed cells, which are sorted.
    /// Of equally promising cells, the lower index goes first.
    std::vector<MapCell> findPath(MapCell start, MapCell goal, std::span<const MapCell> closed = {}) const;

    /// Floods from `start`, a cell with a node, along the edges of cells with nodes, entering none that `isBarred`
    /// rules out, and tells `visit` of each cell it reaches, `start` first. It stops as soon as `visit` answers false,
    /// and returns whether it reached every cell without that.
    template <class Barred, class Visitor>
    bool flood(MapCell start, Barred isBarred, Visitor visit) const
    {
        if (!hasNode(start))
            return true;
        std::vector<bool> isReached(grid_.cellCount(), false);
        isReached[grid_.index(start)] = true;
        if (!visit(start))
            return false;
        std::vector<MapCell> frontier{start};
        while (!frontier.empty()) {
            const MapCell cell = frontier.back();
            frontier.pop_back();
            for (const CellStep step : edgeSteps) {
                const std::optional<MapCell> next = neighbour(cell, step);
                if (!next || !hasNode(*next) || isReached[grid_.index(*next)] || isBarred(*next))
                    continue;
                isReached[grid_.index(*next)] = true;
                if (!visit(*next))
                    return false;
                frontier.push_back(*next);
            }
        }
        return true;
    }

private:
    using Index = std::uint32_t;

    /// What the search numbered `search` knows of a cell.
    struct Visit {
        double cost = 0;
        Index predecessor = 0;
        std::uint32_t search = 0;
    };

    static constexpr Index noRegion = 0;

    void labelRegions(const std::vector<std::uint8_t>& blocked);
    float costOf(MapCell cell) const;
    /// Returns whether it reached the goal.
    bool search(MapCell start, MapCell goal, std::span<const MapCell> closed) const;

    MapGrid grid_;
    std::uint64_t serial_;
    /// Cells with the same label are connected.
    std::vector<Index> regions_;
    std::vector<float> costs_;
    /// Kept between searches, so that a search costs only what it visits.
    mutable std::vector<Visit> visits_;
    mutable std::uint32_t searchCount_ = 0;
};

}  // namespace vxm
