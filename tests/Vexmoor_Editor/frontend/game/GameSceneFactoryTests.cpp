#include "Platform/input/InputDevices.h"
#include "Vexmoor_Editor/frontend/game/GameSceneFactory.h"
#include "Vexmoor_Editor/frontend/game/GameStart.h"
#include "Vexmoor_Editor/frontend/game/SilentPresentationFeedback.h"
#include "Vexmoor_Editor/frontend/menus/AboutScene.h"
#include "Vexmoor_Editor/frontend/menus/AboutURLOpening.h"
#include "Vexmoor_Editor/frontend/menus/ConfigScene.h"
#include "Vexmoor_Editor/frontend/menus/StartMenuScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/BriefingScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/GameOverScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/LevelSummaryScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/WinScene.h"
#include "Vexmoor_Editor/frontend/menus/records/CampaignSlotScene.h"
#include "Vexmoor_Editor/frontend/upgrades/UpgradeScene.h"
#include "Vexmoor_Editor/runtime/gameplay/GameScene.h"
#include "Vexmoor_Editor/runtime/gameplay/LevelPlay.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/SceneStage.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

class GameScreensTest : public testing::Test {
protected:
    GameScreensTest()
    {
        stage.host()->installPresentationFeedback(silentPresentationFeedbackFactory(), campaign->shaders,
                                                  feedbackPreferences);
        stage.renderer().setTerminalFont(campaign->terminalFont);
    }

    ~GameScreensTest() override { stage.host()->teardownPresentation(); }

    GameHosting hosting() const
    {
        const std::shared_ptr<PresentationSoundPlaying> sounds = stage.host()->soundPlayer();
        return {.presenter = stage.host(),
                .campaign = campaign,
                .services = {sounds, sounds, sounds, feedbackPreferences, renderQualityPreferences},
                .aboutURLOpener = std::make_shared<InertAboutURLOpener>()};
    }

    /// Shows the screen for a moment, which lays it out and runs it.
    template <class SceneType>
    void expectShown(const CampaignSceneFactory::Screen& screen)
    {
        ASSERT_NE(std::dynamic_pointer_cast<SceneType>(screen), nullptr);
        stage.show(screen->scenePresentation());
        stage.run(0.5);
        EXPECT_NE(stage.content<SceneType>(), nullptr);
    }

    /// The window loses its activity and regains it, and a key goes down as it comes back; the view delivers nothing
    /// during a hand-off, so the key reaches the game only as the keyboard's state. Settles, then lets go of the key.
    void comeBackPressing(PhysicalKey key)
    {
        SceneHost& host = *stage.host();
        host.setPauseReason(PresentationPauseReason::windowInactive, true);
        stage.step();
        host.setPauseReason(PresentationPauseReason::windowInactive, false);
        KeyboardState& keyboard = InputDevices::shared().keyboard();
        keyboard.setPressed(key, true);
        stage.step();
        stage.settle();
        keyboard.setPressed(key, false);
    }

    const PreparedCampaignPtr campaign = test::prepared();
    const std::shared_ptr<InMemoryFeedbackPreferencesController> feedbackPreferences =
        std::make_shared<InMemoryFeedbackPreferencesController>();
    const std::shared_ptr<InMemoryRenderQualityPreferencesController> renderQualityPreferences =
        std::make_shared<InMemoryRenderQualityPreferencesController>(RenderQualityConfiguration{}, 4);
    test::SceneStage stage;
};

TEST_F(GameScreensTest, TheFactoryMakesTheGamesOwnScreens)
{
    GameSceneFactory factory(std::make_shared<InertAboutURLOpener>());
    const GameHosting host = hosting();
    const CampaignSceneFactory::Materials materials{*campaign, host.services};
    const auto nothing = [] {};

    const auto menu = factory.makeStartMenu(materials, {nothing, nothing, nothing});
    expectShown<StartMenuScene>(menu.screen);
    const auto summaries =
        CampaignSlotRepository(std::make_shared<InMemoryCampaignSlotDataStore>()).summaries(campaign->map);
    const auto records = factory.makeCampaignSlots(materials, summaries, [](CampaignSlotCommand) {});
    expectShown<CampaignSlotScene>(records.screen);
    records.replaceSummaries(summaries);
    expectShown<ConfigScene>(factory.makeConfig(materials, nothing));
    expectShown<AboutScene>(factory.makeAbout(materials, nothing));
    expectShown<LevelSummaryScene>(factory.makeLevelSummary(materials, LevelSummary(30, 12, 1, 2, 3), nothing));
    expectShown<BriefingScene>(factory.makeBriefing(materials, campaign->map.levels.front(), nothing));
    expectShown<UpgradeScene>(factory.makeUpgrades(materials, {}, 2, [](const UpgradeSet&) {}));
    expectShown<GameOverScene>(factory.makeGameOver(materials, nothing));
    expectShown<WinScene>(factory.makeWin(materials, "RESTART", nothing));
}

/// Each screen is handed over while the keys that choose, go back and move are held, as when the key that chose the
/// screen stays down: its first update, at the hand-off's boundary, and the frames after it choose nothing.
TEST_F(GameScreensTest, NoScreenChoosesWithTheKeysHeldAsItArrives)
{
    GameSceneFactory factory(std::make_shared<InertAboutURLOpener>());
    const GameHosting host = hosting();
    const CampaignSceneFactory::Materials materials{*campaign, host.services};
    int choices = 0;
    const auto choose = [&] { ++choices; };
    const auto summaries =
        CampaignSlotRepository(std::make_shared<InMemoryCampaignSlotDataStore>()).summaries(campaign->map);
    const std::vector<std::pair<std::string, CampaignSceneFactory::Screen>> screens{
        {"start menu", factory.makeStartMenu(materials, {choose, choose, choose}).screen},
        {"records", factory.makeCampaignSlots(materials, summaries, [&](CampaignSlotCommand) { choose(); }).screen},
        {"settings", factory.makeConfig(materials, choose)},
        {"about", factory.makeAbout(materials, choose)},
        {"summary", factory.makeLevelSummary(materials, LevelSummary(30, 12, 1, 2, 3), choose)},
        {"briefing", factory.makeBriefing(materials, campaign->map.levels.front(), choose)},
        {"upgrades", factory.makeUpgrades(materials, {}, 2, [&](const UpgradeSet&) { choose(); })},
        {"game over", factory.makeGameOver(materials, choose)},
        {"win", factory.makeWin(materials, "RESTART", choose)},
    };
    constexpr std::array held{PhysicalKey::returnOrEnter, PhysicalKey::spacebar, PhysicalKey::escape,
                              PhysicalKey::upArrow, PhysicalKey::rightArrow};
    KeyboardState& keyboard = InputDevices::shared().keyboard();
    stage.show(factory.makeGameOver(materials, [] {})->scenePresentation());
    for (const auto& [name, screen] : screens) {
        SCOPED_TRACE(name);
        for (const PhysicalKey key : held)
            keyboard.setPressed(key, true);
        stage.show(screen->scenePresentation());
        stage.run(1.5);
        for (const PhysicalKey key : held)
            keyboard.setPressed(key, false);
        EXPECT_EQ(choices, 0);
        choices = 0;
    }
}

TEST_F(GameScreensTest, AFlowBootsItsStartMenuAndASessionShowsItsLevel)
{
    const auto flow = startCampaignFlow(hosting(), std::make_shared<InMemoryCampaignSlotDataStore>());
    stage.settle();
    EXPECT_NE(stage.content<StartMenuScene>(), nullptr);

    const Uuid levelID = campaign->map.levels.front().id;
    const auto session = startSession(hosting(), {.startMode = CampaignStartMode::singleLevel(levelID)});
    stage.settle();
    const auto gameplay = stage.content<GameScene>();
    ASSERT_NE(gameplay, nullptr);
    EXPECT_TRUE(stage.runUntil([&] { return gameplay->play().tankAssemblyPhase() == TankAssemblyPhase::complete; }));
}

TEST_F(GameScreensTest, TheStartMenuChoosesNoMoreWhileItIsHandedOver)
{
    const auto flow = startCampaignFlow(hosting(), std::make_shared<InMemoryCampaignSlotDataStore>());
    stage.settle();
    const auto menu = stage.content<StartMenuScene>();
    ASSERT_NE(menu, nullptr);
    stage.run(1.5);  // the boot
    stage.tap(PresentationKey::rightArrow);
    stage.tap(PresentationKey::returnOrEnter);
    ASSERT_TRUE(stage.renderer().isChangingPresentation()) << "SETTINGS was not chosen";
    ASSERT_EQ(stage.content<StartMenuScene>(), menu);

    comeBackPressing(PhysicalKey::returnOrEnter);
    EXPECT_NE(stage.content<ConfigScene>(), nullptr);
}

TEST_F(GameScreensTest, GameOverTakesNoRetryWhileItIsHandedOver)
{
    const Uuid levelID = campaign->map.levels.front().id;
    const auto session = startSession(hosting(), {.startMode = CampaignStartMode::singleLevel(levelID)});
    stage.settle();
    session->presentGameOver();
    ASSERT_TRUE(stage.runUntil([&] { return stage.content<GameOverScene>() != nullptr; }));
    ASSERT_TRUE(stage.renderer().isChangingPresentation());
    comeBackPressing(PhysicalKey::returnOrEnter);
    EXPECT_EQ(session->phase(), CampaignSession::Phase::gameOver);
}

}  // namespace
}  // namespace vxm
