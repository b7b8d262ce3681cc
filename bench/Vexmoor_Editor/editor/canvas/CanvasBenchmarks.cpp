#include "Vexmoor_Editor/editor/canvas/MapCanvas.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/WidgetEvents.h"
#include "tests/support/WorkspaceWindow.h"

#include <benchmark/benchmark.h>

namespace vxm {
namespace {

/// The part of a full level, `side` cells square, around its start and its enemies.
MapLevel squareLevel(Int side)
{
    MapLevel level = test::fullLevel();
    const MapCell corner{std::clamp(level.startCell.x - side / 2, Int{0}, level.width - side),
                         std::clamp(level.startCell.y - side / 2, Int{0}, level.height - side)};
    const auto moved = [&](MapCell cell) { return MapCell{cell.x - corner.x, cell.y - corner.y}; };
    const auto outside = [&](MapCell cell) {
        const MapCell inside = moved(cell);
        return inside.x < 0 || inside.y < 0 || inside.x >= side || inside.y >= side;
    };
    level.placements.removeIf([&](const MapPlacement& placement) { return outside(placement.cell()); });
    level.placements.changeIf([](const MapPlacement&) { return true; },
                              [&](MapPlacement& placement) {
                                  std::tie(placement.x, placement.y) =
                                      std::pair(moved(placement.cell()).x, moved(placement.cell()).y);
                              });
    level.entities.removeIf([&](const MapEntityPlacement& entity) { return outside(entity.cell); });
    level.entities.changeIf([](const MapEntityPlacement&) { return true; },
                            [&](MapEntityPlacement& entity) { entity.cell = moved(entity.cell); });
    level.triggers = {};
    level.startCell = moved(level.startCell);
    level.exitCell = level.exitCell && !outside(*level.exitCell) ? std::optional(moved(*level.exitCell)) : std::nullopt;
    level.width = level.height = side;
    return level;
}

/// Repaints the whole of a 1280 by 720 view of a level at 100 %, as scrolling does, through to the last pixel.
void repaint(benchmark::State& state)
{
    const Int side = state.range(0);
    test::WorkspaceWindow editor(
        VexmoorMapDocument(test::playablePackage(test::playableCampaign({squareLevel(side)}))));
    auto& canvas = editor.show<MapCanvas>({1280 + 2 * MapCanvasView::padding, 720 + 2 * MapCanvasView::padding});
    MapCanvasView& view = canvas.view();
    if (view.visibleSize().width() < 1000 || !view.scene() || view.scene()->tiles(2).empty())
        state.SkipWithError("The canvas does not show the level");

    for ([[maybe_unused]] auto _ : state) {
        view.viewport()->repaint();
        test::flushEvents();
    }
    state.counters["cells"] = static_cast<double>(side * side);
}

BENCHMARK(repaint)->Name("Canvas/repaint")->Arg(48)->Arg(128)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vxm
