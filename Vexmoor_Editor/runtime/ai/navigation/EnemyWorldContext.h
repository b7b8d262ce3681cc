#pragma once

#include "VXMMapCore/geometry/MapGrid.h"
#include "VXMMapCore/geometry/MapSightTopology.h"
#include "Vexmoor_Editor/runtime/ai/navigation/EnemyNavigationGraph.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vxm {

struct MapLaserConnection;
struct SweptCircle;

/// The rectangle that a beam fills between its two endpoints.
Rect laserBeamRect(const MapGrid& grid, const MapLaserConnection& connection);

/// The level as the enemy AI sees it: what stops movement, what stops sight, and where routes can run.
///
/// After changing solid cells or beams, rebuild the navigation graph and have the controller invalidate its static
/// environment.
class EnemyWorldContext {
public:
    /// An empty floor, as yet without sight topology or navigation graph.
    explicit EnemyWorldContext(MapGrid grid);

    /// Replaces the cells that nothing may enter: walls, closed breach panels and key walls, and laser endpoints.
    /// Cells outside the map are ignored.
    void setSolidCells(std::span<const MapCell> cells);
    void removeSolidCell(MapCell cell);
    /// Replaces the beams that are on.
    void setActiveBeams(std::span<const MapLaserConnection> connections);
    void setSightTopology(std::shared_ptr<const MapSightTopology> topology);
    /// Lets routes run through every cell that is neither solid nor under a beam.
    void rebuildNavigationGraph();

    const MapGrid& grid() const { return grid_; }
    /// Null before the first rebuild.
    const EnemyNavigationGraph* navGraph() const { return navGraph_ ? &*navGraph_ : nullptr; }

    bool enemyHasLineOfSight(Point from, Point to) const;

    /// Whether a circle of this radius, plus a margin, may move straight from one point to the other.
    bool enemyMovementClearance(Point from, Point to, double radius) const;

    /// The cell centres on the way, without that of the start's own cell; then the goal itself, if it can be reached
    /// from there. Nothing when there is no way. The way enters none of the closed cells, which are sorted.
    std::optional<std::vector<Point>> gridPath(Point start, Point goal, std::span<const MapCell> closed = {}) const;
    /// Whether `gridPath` would find one; without closed cells at a fraction of the cost.
    bool hasGridPath(Point start, Point goal, std::span<const MapCell> closed = {}) const;

private:
    /// The bits of an entry of `cells_`.
    enum Content : std::uint8_t { solid = 1, beam = 2 };

    void clear(Content content);
    void mark(std::span<const MapCell> cells, Content content);
    bool isObstructed(const SweptCircle& sweep) const;

    MapGrid grid_;
    std::vector<std::uint8_t> cells_;
    std::vector<Rect> beams_;
    std::shared_ptr<const MapSightTopology> sightTopology_;
    std::optional<EnemyNavigationGraph> navGraph_;
};

}  // namespace vxm
