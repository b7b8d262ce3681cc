#include "Vexmoor_Editor/editor/document/DocumentHistory.h"
#include "Vexmoor_Editor/editor/document/edits/CanvasEdits.h"
#include "tests/support/PlaceholderPackages.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace vxm {
namespace {

/// Paints one cell with each of two tiles in turn, so that every stroke is an edit.
void paintCell(DocumentHistory& history)
{
    const MapLevelList& levels = history.model().campaign().levels;
    const Uuid levelID = levels[levels.size() / 2].id;
    const MapEditingTool tool = MapEditingTool::tile(history.revision() % 2 == 0 ? "wall" : "decal");
    const std::array cells{MapCell{101, 101}};
    require(history.edit([&](VexmoorMapDocument& document) { edits::paint(document, cells, tool, levelID); }),
            "The stroke changed nothing");
}

double heapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// How much the heap grows with each undo step.
double bytesPerStep(const VexmoorMapDocument& document)
{
    // The first steps push older levels out of the validation's cache, which frees memory and would flatter the figure.
    constexpr int settlingSteps = 300;
    constexpr int measuredSteps = 64;
    DocumentHistory history(document);
    for (int step = 0; step < settlingSteps; ++step)
        paintCell(history);
    const double before = heapBytes();
    for (int step = 0; step < measuredSteps; ++step)
        paintCell(history);
    return (heapBytes() - before) / measuredSteps;
}

void stroke(benchmark::State& state, const VXMMap& campaign)
{
    constexpr int stepsKept = 256;
    const VexmoorMapDocument document(test::placeholderPackage(campaign));
    state.counters["bytesPerStep"] = bytesPerStep(document);

    DocumentHistory history(document);
    int stepCount = 0;
    for ([[maybe_unused]] auto _ : state) {
        paintCell(history);
        if (++stepCount % stepsKept == 0) {
            state.PauseTiming();
            history = DocumentHistory(history.model());
            state.ResumeTiming();
        }
    }
}

void strokeOnFullLevels(benchmark::State& state)
{
    stroke(state, test::fullCampaign(static_cast<std::size_t>(state.range(0))));
}

/// On a level at the item limit, whose placements are twice a full level's.
void strokeAtCapacity(benchmark::State& state)
{
    stroke(state, test::capacityCampaign(1));
}

void fill(benchmark::State& state)
{
    const MapLevel level{.id = Uuid::random(), .width = state.range(0), .height = state.range(0)};
    const VexmoorMapDocument empty(test::placeholderPackage(test::playableCampaign({level})));
    for ([[maybe_unused]] auto _ : state) {
        DocumentHistory history(empty);
        history.edit([&](VexmoorMapDocument& document) {
            edits::fill(document, {1, 1}, MapEditingTool::tile("decal"), level.id);
        });
        require(std::ssize(history.model().level(level.id)->placements) == level.width * level.height,
                "The fill left cells out");
    }
}

BENCHMARK(strokeOnFullLevels)->Name("Edit/stroke")->Arg(1)->Arg(128)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(strokeAtCapacity)->Name("Edit/stroke/capacity")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(fill)->Name("Edit/fill")->Arg(64)->Arg(128)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vxm
