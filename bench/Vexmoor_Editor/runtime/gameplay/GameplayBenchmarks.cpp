#include "Vexmoor_Editor/performance/PerformanceRunResult.h"
#include "tests/support/GameplayStage.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/PlayableCampaigns.h"

#include <benchmark/benchmark.h>

namespace vxm {
namespace {

/// A full level on which the fight never ends: nobody can die, and there are no triggers to stop it.
PreparedCampaignPtr endlessFight()
{
    constexpr Int inexhaustible = 1'000'000;
    MapLevel level = test::fullLevel();
    level.triggers = {};
    VXMMap map = test::playableCampaign({level});
    map.kestrix.healthCapacity = map.kestrix.energyCapacity = inexhaustible;
    for (MapMob& mob : map.mobs.edit())
        mob.configuration.hitPoints = inexhaustible;
    return test::prepared(map);
}

/// Sends the tank round the start, firing, and waits for the enemies to join in.
void beginFight(test::GameplayStage& game)
{
    const Point start = game.tank().position();
    game.assemble();
    game.drive([&game, start] {
        constexpr double radius = 4 * MapGrid::tileLength;
        DriveInput input = game.towards(start + Vector::fromAngle(game.scene->attemptElapsedTime()) * radius);
        input.fireHeld = true;
        return input;
    });
    game.run(2);
}

void measure(benchmark::State& state, test::GameplayStage& game, const std::function<void()>& frame)
{
    double travel = 0;
    for ([[maybe_unused]] auto _ : state) {
        const Point from = game.tank().position();
        frame();
        travel += distance(from, game.tank().position());
    }
    if (game.play().attempt().hasEnded() || !game.scene->allowsContentUpdate())
        state.SkipWithError("The attempt did not keep running");
    state.counters["enemies"] = static_cast<double>(game.enemies().enemies().size());
    state.counters["pointsPerFrame"] = {travel, benchmark::Counter::kAvgIterations};
}

void sceneStep(benchmark::State& state)
{
    test::GameplayStage game(endlessFight());
    beginFight(game);
    measure(state, game, [&] { game.step(); });
}

void gameplayFrame(benchmark::State& state, RenderQualityConfiguration quality, Size viewSize = {1280, 720})
{
    test::GameplayStage game(endlessFight());
    game.resize(viewSize);
    game.renderer().setPendingRenderQualityConfiguration(quality);
    beginFight(game);
    for (int frame = 0; frame < 30; ++frame)
        game.drawFrame();  // the driver compiles each program at its first use
    measure(state, game, [&] { game.drawFrame(); });
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(sceneStep)->Name("Scene/step")->Apply(inMilliseconds);
BENCHMARK_CAPTURE(gameplayFrame, native, RenderQualityConfiguration{})
    ->Name("Frame/gameplay/native")
    ->Apply(inMilliseconds);
BENCHMARK_CAPTURE(gameplayFrame, third, RenderQualityConfiguration{{3}})
    ->Name("Frame/gameplay/third")
    ->Apply(inMilliseconds);
/// The performance harness at 1920 by 1080, in the configuration that it recommends.
BENCHMARK_CAPTURE(gameplayFrame, 1080, PerformanceRenderSelection::recommended().configuration, Size{1920, 1080})
    ->Name("Frame/gameplay/1080")
    ->Apply(inMilliseconds);

}  // namespace

}  // namespace vxm
