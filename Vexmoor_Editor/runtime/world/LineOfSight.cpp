#include "Vexmoor_Editor/runtime/world/LineOfSight.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"

#include <cmath>

namespace vxm {
namespace {

constexpr double featherWidth = MapGrid::tileLength / 2;

Point scenePoint(const Rect& mapRect, MapSightPoint point)
{
    return {mapRect.minX() + point.x * MapGrid::tileLength, mapRect.maxY() - point.y * MapGrid::tileLength};
}

std::vector<Point> corners(const Rect& rect)
{
    return {{rect.minX(), rect.maxY()}, {rect.maxX(), rect.maxY()}, {rect.maxX(), rect.minY()}, rect.origin()};
}

}  // namespace

LineOfSight::LineOfSight(MapGrid grid, std::set<MapCell> visionBlockingCells, MapCell startCell)
    : grid_(grid),
      topology_(std::make_shared<MapSightTopology>(grid.width, grid.height, std::move(visionBlockingCells)))
{
    state_.featherWidth = featherWidth;
    state_.origin = grid.scenePosition(startCell);
    if (!lookFrom(state_.origin)) {
        state_.polygon = corners(grid.square(startCell));
        ++state_.revision;
    }
}

GameplayLineOfSightState LineOfSight::snapshot() const
{
    GameplayLineOfSightState state = state_;
    if (visibilityReveal_) {
        state.reveal = visibilityReveal_->state;
        state.reveal->progress = visibilityReveal_->elapsedTime / visibilityReveal_->duration;
    }
    return state;
}

bool LineOfSight::moveTo(Point origin)
{
    return origin != state_.origin && lookFrom(origin);
}

bool LineOfSight::lookFrom(Point origin)
{
    const std::optional<MapSightRegion> region = topology_->visibleRegion(grid_.sightPoint(origin));
    if (!region)
        return false;

    const Rect mapRect = grid_.mapRect();
    state_.polygon.clear();
    for (const MapSightPoint corner : region->polygon)
        state_.polygon.push_back(scenePoint(mapRect, corner));
    state_.origin = origin;
    ++state_.revision;
    return true;
}

void LineOfSight::open(const std::set<MapCell>& cells, Point origin, VisibilityRevealStyle style)
{
    require(!cells.empty(), "Visibility reveal requires source cells and previous visibility");
    GameplayVisibilityRevealState reveal;
    reveal.revision = ++visibilityRevealRevision_;
    reveal.previousPolygon = state_.polygon;
    reveal.previousOrigin = state_.origin;

    for (const MapCell cell : cells) {
        topology_->unblock(cell);
        reveal.sources.push_back(grid_.scenePosition(cell));
    }
    if (!lookFrom(origin))
        lookFrom(state_.origin);

    reveal.revealedPolygon = state_.polygon;
    reveal.revealedOrigin = state_.origin;
    reveal.featherWidth = MapGrid::tileLength * style.featherScale;
    reveal.edgeIntensity = style.edgeIntensity;
    visibilityReveal_ = VisibilityRevealRuntime{std::move(reveal), style.duration};
}

void LineOfSight::advanceVisibilityReveal(double elapsed)
{
    if (!std::isfinite(elapsed) || elapsed < 0)
        fatal("Visibility reveal received invalid elapsed time " + text::describe(elapsed));
    if (!visibilityReveal_)
        return;

    VisibilityRevealRuntime& reveal = *visibilityReveal_;
    if (elapsed > 0 && reveal.elapsedTime == reveal.duration)
        visibilityReveal_.reset();
    else
        reveal.elapsedTime = std::min(reveal.duration, reveal.elapsedTime + elapsed);
}

}  // namespace vxm
