#include "Vexmoor_Editor/runtime/ai/navigation/EnemyWorldContext.h"

#include "Platform/base/Fatal.h"
#include "VXMMapCore/geometry/MapLaserTopology.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"
#include "Vexmoor_Editor/runtime/ai/navigation/SweptCircle.h"

#include <algorithm>

namespace vxm {
namespace {

using EnemyMetrics::routeRadius;
using EnemyMetrics::tileLength;

constexpr double beamThickness = tileLength / 8;
/// Widens a search enough to cover rounding and exact touching; the test of each cell decides.
constexpr double searchSlack = 1e-6;
/// Up to this many columns, narrowing a row costs more than scanning it.
constexpr Int narrowWindow = 4;

/// The cells that a sweep may touch.
struct CellWindow {
    MapCell topLeft;
    MapCell bottomRight;
};

CellWindow windowOf(const MapGrid& grid, SweptCircle sweep)
{
    sweep.radius += searchSlack;
    const Rect box = sweep.bounds();
    return {grid.gridPosition({box.minX(), box.maxY()}), grid.gridPosition({box.maxX(), box.minY()})};
}

/// The stretch of a sweep during which it can reach a row.
SweptCircle partNear(const MapGrid& grid, const SweptCircle& sweep, Int row)
{
    const double rise = sweep.end.y - sweep.start.y;
    if (rise == 0)
        return sweep;
    const double middle = grid.scenePosition({0, row}).y;
    const double reach = tileLength / 2 + sweep.radius + searchSlack;
    const auto pointAt = [&](double y) { return mix(sweep.start, sweep.end, clamp01((y - sweep.start.y) / rise)); };
    return {pointAt(middle - reach), pointAt(middle + reach), sweep.radius};
}

}  // namespace

Rect laserBeamRect(const MapGrid& grid, const MapLaserConnection& connection)
{
    require(!connection.interiorCells.empty(), "Laser connection requires at least one interior cell");
    const Point middle =
        mix(grid.scenePosition(connection.first.cell), grid.scenePosition(connection.second.cell), 0.5);
    const double length = tileLength * static_cast<double>(connection.interiorCells.size());
    const bool isHorizontal = connection.orientation == MapLaserConnection::Orientation::horizontal;
    return Rect::centered(middle, isHorizontal ? Size{length, beamThickness} : Size{beamThickness, length});
}

EnemyWorldContext::EnemyWorldContext(MapGrid grid) : grid_(grid), cells_(grid.cellCount()) {}

void EnemyWorldContext::setSolidCells(std::span<const MapCell> cells)
{
    clear(solid);
    mark(cells, solid);
}

void EnemyWorldContext::removeSolidCell(MapCell cell)
{
    if (grid_.contains(cell))
        cells_[grid_.index(cell)] &= ~solid;
}

void EnemyWorldContext::setActiveBeams(std::span<const MapLaserConnection> connections)
{
    clear(beam);
    beams_.clear();
    for (const MapLaserConnection& connection : connections) {
        mark(connection.interiorCells, beam);
        beams_.push_back(laserBeamRect(grid_, connection));
    }
}

void EnemyWorldContext::clear(Content content)
{
    for (std::uint8_t& cell : cells_)
        cell &= ~content;
}

void EnemyWorldContext::mark(std::span<const MapCell> cells, Content content)
{
    for (const MapCell cell : cells) {
        if (grid_.contains(cell))
            cells_[grid_.index(cell)] |= content;
    }
}

void EnemyWorldContext::setSightTopology(std::shared_ptr<const MapSightTopology> topology)
{
    sightTopology_ = std::move(topology);
}

void EnemyWorldContext::rebuildNavigationGraph()
{
    navGraph_.emplace(grid_, cells_);
}

bool EnemyWorldContext::enemyHasLineOfSight(Point from, Point to) const
{
    require(sightTopology_ != nullptr, "Enemy line of sight requires prepared map sight topology");
    return sightTopology_->canSee(grid_.sightPoint(from), grid_.sightPoint(to));
}

bool EnemyWorldContext::enemyMovementClearance(Point from, Point to, double radius) const
{
    require(from.isFinite() && to.isFinite() && radius > 0 && std::isfinite(radius),
            "Enemy world movement clearance requires finite positions, a positive radius, and valid map geometry");
    const SweptCircle sweep{from, to, radius + EnemyMetrics::clearanceMargin};
    return sweep.staysWithin(grid_.mapRect()) && !isObstructed(sweep);
}

bool EnemyWorldContext::isObstructed(const SweptCircle& sweep) const
{
    const CellWindow whole = windowOf(grid_, sweep);
    const bool isWide = whole.bottomRight.x - whole.topLeft.x >= narrowWindow;
    bool isNearBeam = false;
    for (Int row = whole.topLeft.y; row <= whole.bottomRight.y; ++row) {
        const CellWindow window = isWide ? windowOf(grid_, partNear(grid_, sweep, row)) : whole;
        for (MapCell cell{window.topLeft.x, row}; cell.x <= window.bottomRight.x; ++cell.x) {
            const std::uint8_t content = cells_[grid_.index(cell)];
            if ((content & solid) && sweep.isBlockedBy(grid_.square(cell)))
                return true;
            isNearBeam |= (content & beam) != 0;
        }
    }
    return isNearBeam && std::ranges::any_of(beams_, [&](const Rect& rect) { return sweep.isBlockedBy(rect); });
}

std::optional<std::vector<Point>> EnemyWorldContext::gridPath(Point start, Point goal,
                                                              std::span<const MapCell> closed) const
{
    if (!navGraph_)
        return std::nullopt;
    const std::vector<MapCell> cells = navGraph_->findPath(grid_.gridPosition(start), grid_.gridPosition(goal), closed);
    if (cells.empty())
        return std::nullopt;

    std::vector<Point> points;
    if (start == goal)
        return enemyMovementClearance(start, start, routeRadius) ? std::optional(points) : std::nullopt;
    for (const MapCell cell : std::span(cells).subspan(1))
        points.push_back(grid_.scenePosition(cell));
    const Point last = points.empty() ? start : points.back();
    if (last != goal && enemyMovementClearance(last, goal, routeRadius))
        points.push_back(goal);
    if (!points.empty())
        return points;

    // The goal is out of reach within the start's own cell, so that cell's centre has to do.
    const Point centre = grid_.scenePosition(cells.front());
    if (centre == start)
        return points;
    return enemyMovementClearance(start, centre, routeRadius) ? std::optional(std::vector{centre}) : std::nullopt;
}

bool EnemyWorldContext::hasGridPath(Point start, Point goal, std::span<const MapCell> closed) const
{
    const MapCell startCell = grid_.gridPosition(start);
    const MapCell goalCell = grid_.gridPosition(goal);
    if (startCell == goalCell)
        return gridPath(start, goal, closed).has_value();
    if (!navGraph_ || !navGraph_->connects(startCell, goalCell))
        return false;
    // A closed cell may cut the region in two.
    const bool mayCut = std::ranges::any_of(closed, [&](MapCell cell) { return navGraph_->connects(startCell, cell); });
    return !mayCut || !navGraph_->findPath(startCell, goalCell, closed).empty();
}

}  // namespace vxm
