#include "VXMMapCore/geometry/LevelTerrain.h"
#include "tests/support/BruteForceSight.h"
#include "tests/support/PlayableCampaigns.h"

#include <benchmark/benchmark.h>

namespace vxm {
namespace {

MapSightTopology fullLevelSight()
{
    const VXMMap map = test::fullCampaign(1);
    const MapLevel& level = map.levels[0];
    return {level.width, level.height, collidableCells(level, map.tiles)};
}

/// Drives along an open row in the middle of the level, one step a frame.
template <class Look>
void driveAndLook(benchmark::State& state, Look look)
{
    double travelled = 0;
    for ([[maybe_unused]] auto _ : state) {
        travelled = std::fmod(travelled + 0.37, 40);
        benchmark::DoNotOptimize(look(MapSightPoint{45 + travelled, 65.4}));
    }
}

void polygon(benchmark::State& state)
{
    const MapSightTopology sight = fullLevelSight();
    driveAndLook(state, [&](MapSightPoint origin) { return sight.visibleRegion(origin).value(); });
}

void polygonBruteForce(benchmark::State& state)
{
    const test::BruteForceSight sight(fullLevelSight());
    driveAndLook(state, [&](MapSightPoint origin) { return sight.polygon(origin); });
}

BENCHMARK(polygon)->Name("Sight/polygon")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(polygonBruteForce)->Name("Sight/polygonBruteForce")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vxm
