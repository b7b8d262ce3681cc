#include "Vexmoor_Editor/frontend/campaign/CampaignSlotDataStore.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignSlotRepository.h"
#include "Vexmoor_Editor/frontend/game/GameStart.h"
#include "Vexmoor_Editor/frontend/game/SilentPresentationFeedback.h"
#include "Vexmoor_Editor/frontend/menus/AboutURLOpening.h"
#include "Vexmoor_Editor/frontend/menus/StartMenuScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/BriefingScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/GameOverScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/LevelSummaryScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/WinScene.h"
#include "Vexmoor_Editor/frontend/menus/records/CampaignSlotScene.h"
#include "Vexmoor_Editor/frontend/upgrades/UpgradeScene.h"
#include "Vexmoor_Editor/presentation/contract/FeedbackPreferences.h"
#include "Vexmoor_Editor/presentation/contract/RenderQualityPreferences.h"
#include "Vexmoor_Editor/runtime/gameplay/GameScene.h"
#include "Vexmoor_Editor/runtime/gameplay/LevelPlay.h"
#include "tests/support/MenuStage.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using Key = PresentationKey;
using testing::Contains;
using testing::HasSubstr;

/// Three short levels: a run over upgrade fragments, a turret that wears down a tank that waits, and a plain run.
/// The keys drive the tank in their direction.
VXMMap threeLevels()
{
    VXMMap map = test::playableCampaign({test::drawnLevel({"E", ".", "u", "u", "u", "S"}),
                                         test::drawnLevel({"E....", ".....", ".....", ".....", "S...t"}),
                                         test::drawnLevel({"E", ".", ".", "S"})});
    for (std::size_t index = 0; index < map.levels.size(); ++index)
        map.levels.edit(index).id = Uuid(3, index);
    map.kestrix.healthCapacity = 2;
    for (MapMob& mob : map.mobs.edit()) {
        mob.configuration.spreadDegrees = 0;
        mob.configuration.hitPoints = 1000;
    }
    return map;
}

/// The game as a window shows it, through the real screens and flow, on a stage's clock.
class WholeCampaignTest : public testing::Test {
protected:
    WholeCampaignTest()
    {
        stage.host()->installPresentationFeedback(silentPresentationFeedbackFactory(), campaign->shaders,
                                                  feedbackPreferences);
        stage.renderer().setTerminalFont(campaign->terminalFont);
    }

    ~WholeCampaignTest() override
    {
        flow.reset();
        stage.host()->teardownPresentation();
    }

    void start()
    {
        const std::shared_ptr<PresentationSoundPlaying> sounds = stage.host()->soundPlayer();
        flow = startCampaignFlow(
            {.presenter = stage.host(),
             .campaign = campaign,
             .services = {sounds, sounds, sounds, feedbackPreferences,
                          std::make_shared<InMemoryRenderQualityPreferencesController>(RenderQualityConfiguration{},
                                                                                       4)},
             .aboutURLOpener = std::make_shared<InertAboutURLOpener>(),
             .gameplayGenerators = [seed = std::uint64_t{7}]() mutable { return RandomGenerator(seed++); }},
            slots);
    }

    template <class SceneType>
    std::shared_ptr<SceneType> waitFor(double timeout = 10)
    {
        EXPECT_TRUE(stage.runUntil(
            [&] { return stage.content<SceneType>() && !stage.renderer().isChangingPresentation(); }, timeout))
            << "waited for " << typeid(SceneType).name();
        stage.step();
        return stage.content<SceneType>();
    }

    /// Presses as a player does whose screen is still counting: again, until the next one comes.
    template <class SceneType>
    std::shared_ptr<SceneType> pressUntil(Key key)
    {
        for (int presses = 0; presses < 20 && !stage.content<SceneType>(); ++presses) {
            stage.tap(key);
            stage.run(0.5);
        }
        return waitFor<SceneType>();
    }

    bool shows(std::string_view text) const { return std::ranges::count(stage.texts(), text) > 0; }

    /// Until the tank is built and takes input.
    std::shared_ptr<GameScene> waitForTank()
    {
        auto game = waitFor<GameScene>();
        if (game) {
            EXPECT_TRUE(
                stage.runUntil([&] { return game->play().tankAssemblyPhase() == TankAssemblyPhase::complete; }));
        }
        return game;
    }

    /// Drives until the level's summary comes.
    void driveToTheExit()
    {
        ASSERT_TRUE(waitForTank());
        stage.hold(Key::w);
        EXPECT_TRUE(stage.runUntil([&] { return stage.content<LevelSummaryScene>() != nullptr; }));
        stage.hold(Key::w, false);
    }

    /// From the start menu, by keys, to the records, and by the controller into the first record's campaign.
    void deployAndPlayTheFirstRecord()
    {
        ASSERT_TRUE(waitFor<StartMenuScene>());
        // The first Return ends the boot; the menu then wants a fresh press.
        stage.tap(Key::returnOrEnter);
        ASSERT_TRUE(stage.runUntil([&] { return shows("AWAITING ORDERS █"); }));
        stage.tapAll({Key::leftArrow, Key::returnOrEnter});
        ASSERT_TRUE(waitFor<CampaignSlotScene>());
        stage.tapGamepad({.dpad = {.x = 1}});
        stage.tapGamepad({.buttonA = true});
    }

    CampaignSlotStatus recordStatus() const
    {
        return CampaignSlotRepository(slots).summaries(campaign->map).front().status;
    }

    const PreparedCampaignPtr campaign = test::prepared(threeLevels());
    const std::shared_ptr<InMemoryFeedbackPreferencesController> feedbackPreferences =
        std::make_shared<InMemoryFeedbackPreferencesController>();
    const std::shared_ptr<InMemoryCampaignSlotDataStore> slots = std::make_shared<InMemoryCampaignSlotDataStore>();
    test::MenuStage stage;
    std::shared_ptr<CampaignFlow> flow;
};

TEST_F(WholeCampaignTest, ACampaignIsPlayedFromTheStartMenuToTheWinAndItsRecordErased)
{
    start();
    ASSERT_NO_FATAL_FAILURE(deployAndPlayTheFirstRecord());

    // The first level, and the shop after it: one tier of durability.
    ASSERT_NO_FATAL_FAILURE(driveToTheExit());
    ASSERT_TRUE(pressUntil<BriefingScene>(Key::space));
    ASSERT_TRUE(pressUntil<UpgradeScene>(Key::returnOrEnter));
    stage.tapAll({Key::rightArrow, Key::returnOrEnter});
    stage.clickButton("DEPLOY");

    // The upgrade holds in the second level, and in the record that quitting leaves.
    auto game = waitForTank();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->play().combatants().tank.health(), 3);
    stage.tap(Key::escape);
    stage.clickButton("QUIT");
    stage.clickButton("QUIT");
    ASSERT_TRUE(waitFor<StartMenuScene>());
    EXPECT_FALSE(flow->session());
    EXPECT_EQ(recordStatus(), CampaignSlotStatus(CampaignSlotSummary::Ready{2, true}));

    // The record resumes at the shop, with the point left and the tier bought.
    ASSERT_NO_FATAL_FAILURE(deployAndPlayTheFirstRecord());
    ASSERT_TRUE(waitFor<UpgradeScene>());
    EXPECT_THAT(stage.texts(), testing::IsSupersetOf({"UPGRADE POINTS: 1", "LVL 1/10"}));
    stage.clickButton("SKIP");
    game = waitForTank();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->play().combatants().tank.health(), 3);
    EXPECT_EQ(flow->session()->currentLevelIndex(), 1);

    // A shot starts the attempt; waiting in front of the turret ends it.
    stage.tap(Key::space);
    ASSERT_TRUE(waitFor<GameOverScene>(30));
    ASSERT_TRUE(pressUntil<GameScene>(Key::returnOrEnter));
    // Straight up, out of the turret's line; its shots only push the tank against the side.
    ASSERT_NO_FATAL_FAILURE(driveToTheExit());
    EXPECT_EQ(flow->session()->currentLevelIndex(), 1);

    ASSERT_TRUE(pressUntil<BriefingScene>(Key::space));
    ASSERT_TRUE(pressUntil<UpgradeScene>(Key::space));
    stage.clickButton("SKIP");
    ASSERT_NO_FATAL_FAILURE(driveToTheExit());
    const auto win = pressUntil<WinScene>(Key::returnOrEnter);
    ASSERT_TRUE(win);
    EXPECT_EQ(recordStatus(), CampaignSlotStatus(CampaignSlotSummary::PostCompletion{3, std::nullopt}));

    ASSERT_TRUE(pressUntil<CampaignSlotScene>(Key::returnOrEnter));
    EXPECT_THAT(stage.texts(), Contains(HasSubstr("CAMPAIGN COMPLETE")));
    stage.tapAll({Key::rightArrow, Key::returnOrEnter});
    EXPECT_THAT(stage.texts(), Contains("ERASE RECORD 01?"));
    stage.clickButton("ERASE");
    EXPECT_EQ(recordStatus(), CampaignSlotStatus(CampaignSlotSummary::NewGame{}));
    EXPECT_THAT(stage.texts(), Contains("01  UNASSIGNED"));
}

}  // namespace
}  // namespace vxm
