#include "Vexmoor_Editor/frontend/upgrades/UpgradeScene.h"
#include "Vexmoor_Editor/resources/PreparedCampaign.h"
#include "tests/support/SceneStage.h"
#include "tools/starter/StarterCampaign.h"

#include <benchmark/benchmark.h>

namespace vxm {
namespace {

/// One loop of a preview, with its hits and its reset transition.
constexpr int framesInLoop = 348;

struct Silence final : InterfaceSoundPlaying {
    void play(InterfaceSound) override {}
};

void shopFrame(benchmark::State& state)
{
    const auto campaign = PreparedCampaign::prepare(WADResourceStore::materializing(starter::package()));
    const PreparedUpgradePreviewAssets assets(campaign->gameplayAssets, campaign->shaders.hitGlitch,
                                              campaign->shaders.upgradePreviewReset);
    const auto scene = std::make_shared<UpgradeScene>(UpgradeSet{}, 3, campaign->kestrix, assets,
                                                      std::make_shared<Silence>(), [](const UpgradeSet&) {});
    test::SceneStage stage;
    stage.show(scene->scenePresentation());

    // The driver compiles each shader when it is first drawn with.
    for (int frame = 0; frame < framesInLoop; frame += 4)
        stage.drawFrame(4 * test::SceneStage::frameInterval);
    for ([[maybe_unused]] auto _ : state)
        stage.drawFrame();
}

BENCHMARK(shopFrame)->Name("Frame/menu/shop")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vxm
