#include "Platform/graphics/Device.h"
#include "Platform/graphics/OffscreenContext.h"
#include "Platform/graphics/RenderTarget.h"
#include "Vexmoor_Editor/presentation/renderer/passes/PassSupport.h"
#include "tests/support/SceneStage.h"
#include "tests/support/SightScene.h"

#include <benchmark/benchmark.h>

namespace vxm {
namespace {

/// The unit in which the other frames are judged: one texture drawn over the screen.
void copyFrame(benchmark::State& state, PixelSize size)
{
    const gl::OffscreenContext context;
    gl::RenderTarget source;
    gl::RenderTarget screen;
    source.ensure(size).clear(0.2F, 0.6F, 0.3F, 1);
    const CopyPass copy;
    const auto draw = [&] {
        copy.draw(source.texture(), gl::Filter::linear, screen.ensure(size));
        gl::finish();
    };

    draw();
    for ([[maybe_unused]] auto _ : state)
        draw();
}

/// What the post-processing costs by itself, with next to nothing in the scene.
void gameplayChain(benchmark::State& state, RenderQualityConfiguration quality)
{
    test::SceneStage stage;
    const auto scene = std::make_shared<test::SightScene>();
    stage.renderer().setPendingRenderQualityConfiguration(quality);
    stage.show(scene->presentation());

    stage.drawFrame();
    stage.drawFrame();
    for ([[maybe_unused]] auto _ : state) {
        ++scene->sight.revision;
        stage.drawFrame();
    }
}

void crtChain(benchmark::State& state)
{
    test::SceneStage stage;
    stage.show({std::make_shared<Scene>(), ScenePresentationEffect::crt({0.05F, 0.14F, 1.2F})});

    stage.drawFrame();
    for ([[maybe_unused]] auto _ : state)
        stage.drawFrame();
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(copyFrame, native, PixelSize{1280, 720})->Name("Frame/copy")->Apply(inMilliseconds);
BENCHMARK_CAPTURE(copyFrame, 1080, PixelSize{1920, 1080})->Name("Frame/copy/1080")->Apply(inMilliseconds);
BENCHMARK(crtChain)->Name("Chain/crt")->Apply(inMilliseconds);
BENCHMARK_CAPTURE(gameplayChain, native, RenderQualityConfiguration{})
    ->Name("Chain/gameplay/native")
    ->Apply(inMilliseconds);
BENCHMARK_CAPTURE(gameplayChain, third, RenderQualityConfiguration{{3}})
    ->Name("Chain/gameplay/third")
    ->Apply(inMilliseconds);

}  // namespace
}  // namespace vxm
