#include "Vexmoor_Editor/editor/libraries/tiles/TilePanel.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/WidgetEvents.h"
#include "tests/support/WorkspaceWindow.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace vxm {
namespace {

/// A campaign of `tileCount` tiles, most of them cut from one large atlas.
VexmoorMapDocument documentWithTiles(Int tileCount)
{
    constexpr Int columns = 64;
    constexpr Int cell = MapAtlas::spriteSize;
    constexpr std::array materials{"Stone", "Brick", "Café Floor", "Steel"};
    const auto atlas = WADImagePath::fromLeafName("atlas.png");

    VXMMap map = test::smallCampaign();
    for (Int index = std::ssize(map.tiles); index < tileCount; ++index) {
        map.tiles.edit().push_back({fmt::format("00000000-0000-4000-8000-{:012x}", index),
                                    fmt::format("{} {}", materials[index % materials.size()], index), atlas,
                                    MapTileSource::staticTile(index % columns * cell, index / columns * cell), true,
                                    true});
    }
    return VexmoorMapDocument(
        test::placeholderPackage(map, {{atlas.rawValue(), test::solidPng(columns * cell, columns * cell)}}));
}

/// One keystroke in the search field, through to the repainted grid. Half of the searches look through every text of
/// most tiles in vain.
void search(benchmark::State& state)
{
    test::WorkspaceWindow editor(documentWithTiles(state.range(0)));
    auto& panel = editor.show<TilePanel>({1280, 720});
    auto& field = *test::findVisible<QLineEdit>(panel);
    test::typeText(field, "st");

    bool adds = true;
    for ([[maybe_unused]] auto _ : state) {
        test::pressKey(field, adds ? Qt::Key_O : Qt::Key_Backspace);
        if (editor.workspace.tiles.searchText != (adds ? "sto" : "st"))
            state.SkipWithError("The keystroke did not reach the search");
        adds = !adds;
        test::flushEvents();
    }
}

BENCHMARK(search)->Name("Library/search")->Arg(256)->Arg(4096)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vxm
