#include "VXMMapCore/diagnostics/MapDiagnostics.h"
#include "VXMMapCore/validation/CampaignPackageAdmission.h"
#include "tests/support/PlayableCampaigns.h"

#include <benchmark/benchmark.h>

namespace vxm {
namespace {

/// Paints a cell of bare floor, or erases the one painted before.
void stroke(MapLevel& level)
{
    const MapPlacement painted{"decal", level.startCell.x, level.startCell.y};
    if (level.placements.back() == painted)
        level.placements.edit().pop_back();
    else
        level.placements.push_back(painted);
}

void afterStroke(benchmark::State& state)
{
    VXMMap map = test::fullCampaign(state.range(0));
    const auto images = CampaignPackageAdmission::validatedPackage(test::packageWithImages(map)).imageDimensions();
    MapDiagnostics::diagnostics(map, images);

    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        stroke(map.levels.edit(map.levels.size() / 2));
        state.ResumeTiming();
        benchmark::DoNotOptimize(MapDiagnostics::diagnostics(map, images));
    }
}

BENCHMARK(afterStroke)->Name("Diagnostics/afterStroke")->Arg(1)->Arg(128)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vxm
