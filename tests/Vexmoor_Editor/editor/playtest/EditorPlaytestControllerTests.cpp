#include "Vexmoor_Editor/editor/playtest/EditorPlaytestController.h"
#include "Vexmoor_Editor/frontend/game/SilentPresentationFeedback.h"
#include "Vexmoor_Editor/frontend/menus/AboutURLOpening.h"
#include "Vexmoor_Editor/frontend/menus/StartMenuScene.h"
#include "Vexmoor_Editor/runtime/gameplay/GameScene.h"
#include "Vexmoor_Editor/runtime/gameplay/LevelPlay.h"
#include "tests/Vexmoor_Editor/editor/playtest/PlaytestFixtures.h"
#include "tests/support/SceneStage.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

class PlaytestControllerTest : public testing::Test {
protected:
    std::shared_ptr<EditorPlaytestController> make(const EditorPlaytestIntent& intent, std::size_t levels = 3)
    {
        auto launch = EditorPlaytestLaunch::make(intent, test::roomDocument(levels));
        return std::make_shared<EditorPlaytestController>(
            std::move(launch),
            EditorPlaytestServices{
                .makeFeedback = [](const PreparedCampaignPtr&) { return silentPresentationFeedbackFactory(); },
                .aboutURLOpener = std::make_shared<InertAboutURLOpener>()});
    }

    std::shared_ptr<GameScene> gameplay() const { return stage.content<GameScene>(); }

    test::SceneStage stage;
};

TEST_F(PlaytestControllerTest, ALevelPlaytestPlaysItsLevel)
{
    const auto controller = make(EditorPlaytestIntent::currentLevel(Uuid(9, 1)));
    EXPECT_EQ(controller->levelNumber(), 1);
    EXPECT_FALSE(controller->showsPhysics());
    EXPECT_TRUE(controller->showsPerformance());

    controller->start(stage.host());
    stage.settle();
    ASSERT_NE(gameplay(), nullptr);
    EXPECT_TRUE(stage.runUntil([&] { return gameplay()->play().tankAssemblyPhase() == TankAssemblyPhase::complete; }));
}

}  // namespace
}  // namespace vxm
