#include "Vexmoor_Editor/runtime/ai/planning/EnemySight.h"
#include "tests/support/EnemyArena.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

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

/// A crowd of patrollers round the tank in a box of glass, which they all see through and no route enters: more of
/// them than there is room for within their firing range, so that the rest stand as near as the crowd lets them. The
/// other enemies patrol among walls farther off. Timed once the crowd has gathered round the box.
void tickBehindGlass(benchmark::State& state, std::size_t enemyCount, MapGrid grid, std::size_t crowdCount)
{
    constexpr Int crowdReach = 7;
    RandomGenerator generator(9);
    const MapCell middle{grid.width / 2, grid.height / 2};
    const auto reach = [&](MapCell cell) { return std::max(std::abs(cell.x - middle.x), std::abs(cell.y - middle.y)); };
    std::set<MapCell> walls = test::randomWalls(grid, 0.12, generator);
    std::erase_if(walls, [&](MapCell cell) { return reach(cell) <= crowdReach + 1; });
    std::set<MapCell> glass;
    for (Int y = middle.y - 1; y <= middle.y + 1; ++y) {
        for (Int x = middle.x - 1; x <= middle.x + 1; ++x) {
            if (MapCell{x, y} != middle)
                glass.insert({x, y});
        }
    }
    test::EnemyArena arena(grid);
    arena.setWalls(std::move(walls), glass);
    arena.target = {.position = arena.grid().scenePosition(middle)};

    MobRuntimeConfiguration onlooker = test::patrollerPersona();
    onlooker.visionDistance = 2 * crowdReach * MapGrid::tileLength;
    onlooker.firingRange = 3 * MapGrid::tileLength;
    test::chassisOf(onlooker).visionHalfAngle = pi;
    std::set<MapCell> taken;
    while (taken.size() < crowdCount) {
        const MapCell place{generator.integer(middle.x - crowdReach, middle.x + crowdReach),
                            generator.integer(middle.y - crowdReach, middle.y + crowdReach)};
        if (reach(place) >= 2 && taken.insert(place).second)
            arena.add(onlooker, place, generator.uniform(-pi, pi));
    }
    while (taken.size() < enemyCount) {
        const MapCell place = arena.randomOpenCell(generator);
        if (reach(place) > 2 * crowdReach && taken.insert(place).second)
            arena.add(test::randomPersona(generator), place, generator.uniform(-pi, pi));
    }
    while (arena.time < 20)
        benchmark::DoNotOptimize(arena.tick());

    arena.workCounters = {};
    for (auto _ : state)  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop variable
        benchmark::DoNotOptimize(arena.tick());

    const auto isOutOfRange = [&](const Enemy& enemy) {
        return enemy.behaviorAs<EnemyChaseState>() &&
               distance(enemy.body.position, arena.target.position) > enemy.configuration.firingRange;
    };
    state.counters["chasersOutOfRange"] = static_cast<double>(std::ranges::count_if(arena.enemies, isOutOfRange));
    const auto perTick = [](Int count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["routeSearches"] = perTick(arena.workCounters.routeSearchCount);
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
BENCHMARK_CAPTURE(tickBehindGlass, few, 24, MapGrid{45, 45}, 24)
    ->Name("AI/tick/behindGlass/24")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tickBehindGlass, many, 192, MapGrid{128, 128}, 60)
    ->Name("AI/tick/behindGlass/192")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vxm
