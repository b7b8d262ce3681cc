#include "Vexmoor_Editor/runtime/ai/planning/EnemySight.h"
#include "tests/support/EnemyArena.h"

#include <benchmark/benchmark.h>

namespace vxm {
namespace {

/// Mixed personas patrol and fight a wandering tank among walls, after ten seconds in which they spread out.
void tick(benchmark::State& state, std::size_t enemyCount, MapGrid grid)
{
    RandomGenerator generator(9);
    test::EnemyArena arena(grid, test::randomWalls(grid, 0.12, generator));
    arena.populate(enemyCount, generator);
    test::WanderingTarget tank(arena, generator);
    const auto step = [&] {
        tank.advance();
        benchmark::DoNotOptimize(arena.tick());
    };
    while (arena.time < 10)
        step();

    arena.workCounters = {};
    for (auto _ : state)  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop variable
        step();

    const auto perTick = [](Int count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["routeSearches"] = perTick(arena.workCounters.routeSearchCount);
    state.counters["sightQueries"] = perTick(arena.workCounters.lineOfSightQueryCount);
    state.counters["interactionPairs"] = perTick(arena.workCounters.motionInteractionPairCount);
}

/// The sight checks of one pass over an open level, in which half the mobile enemies are chasing the tank.
void sight(benchmark::State& state)
{
    RandomGenerator generator(9);
    const MapGrid grid{128, 128};
    test::EnemyArena arena(grid, test::randomWalls(grid, 0.03, generator));
    arena.populate(static_cast<std::size_t>(state.range(0)), generator);
    arena.target = {.position = arena.grid().scenePosition(arena.randomOpenCell(generator))};
    for (Enemy& enemy : arena.enemies) {
        if (!enemy.isTurret() && generator.chance(0.5))
            enemy.behaviorTransition(EnemyChaseState{});
    }

    EnemySight sight;
    const EnemyTick tick{.world = arena.world, .workCounters = arena.workCounters, .target = arena.target};
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop variable
        sight.survey(arena.enemies, tick);
        benchmark::DoNotOptimize(sight.anyEnemySeesPlayer());
    }
    state.counters["sightQueries"] = benchmark::Counter(static_cast<double>(arena.workCounters.lineOfSightQueryCount),
                                                        benchmark::Counter::kAvgIterations);
}

BENCHMARK(sight)->Name("AI/sight")->Arg(192)->Arg(1536)->Arg(8192)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(tick, few, 24, MapGrid{45, 45})->Name("AI/tick/24")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tick, many, 192, MapGrid{128, 128})->Name("AI/tick/192")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vxm
