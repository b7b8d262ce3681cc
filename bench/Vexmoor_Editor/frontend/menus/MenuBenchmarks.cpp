#include "Vexmoor_Editor/frontend/menus/StartMenuScene.h"
#include "Vexmoor_Editor/resources/PreparedCampaign.h"
#include "Vexmoor_Editor/resources/WADResourceStore.h"
#include "tests/support/MenuStage.h"
#include "tools/starter/StarterCampaign.h"

#include <benchmark/benchmark.h>

namespace vxm {
namespace {

/// One whole frame of the starter campaign's start menu, once it has booted.
void menuFrame(benchmark::State& state)
{
    const auto campaign = PreparedCampaign::prepare(WADResourceStore::materializing(starter::package()));
    const auto ignore = [] {};
    const auto menu =
        std::make_shared<StartMenuScene>(campaign->startMenuWordmark, campaign->gameplayAssets.tankTexture,
                                         std::make_shared<test::InterfaceSoundLog>(), ignore, ignore, ignore);
    test::MenuStage stage;
    stage.show(*menu);
    stage.run(2);

    stage.drawFrame();
    for ([[maybe_unused]] auto _ : state)
        stage.drawFrame();
}

BENCHMARK(menuFrame)->Name("Frame/menu")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vxm
