#include "Vexmoor_Editor/frontend/game/GameSceneFactory.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/frontend/menus/AboutScene.h"
#include "Vexmoor_Editor/frontend/menus/ConfigScene.h"
#include "Vexmoor_Editor/frontend/menus/StartMenuScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/BriefingScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/GameOverScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/LevelSummaryScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/WinScene.h"
#include "Vexmoor_Editor/frontend/menus/records/CampaignSlotScene.h"
#include "Vexmoor_Editor/frontend/upgrades/UpgradeScene.h"
#include "Vexmoor_Editor/resources/ApplicationBundle.h"
#include "Vexmoor_Editor/runtime/gameplay/GameScene.h"

namespace vxm {
namespace {

StartMenuScene::Focus startMenuFocus(StartMenuReturn origin)
{
    switch (origin) {
    case StartMenuReturn::config: return StartMenuScene::Focus::config;
    case StartMenuReturn::about: return StartMenuScene::Focus::about;
    }
    fatal("Unknown start menu return");
}

}  // namespace

GameSceneFactory::GameSceneFactory(std::shared_ptr<AboutURLOpening> aboutURLOpener, bool aboutIsTelevision)
    : aboutURLOpener_(std::move(aboutURLOpener)), aboutIsTelevision_(aboutIsTelevision)
{
    require(aboutURLOpener_ || aboutIsTelevision_, "Only a television About screen may go without a link opener");
}

CampaignSceneFactory::StartMenu GameSceneFactory::makeStartMenu(Materials materials, StartMenuActions actions)
{
    const TerminalFontScope font(materials.campaign.terminalFont);
    auto scene = std::make_shared<StartMenuScene>(materials.campaign.startMenuWordmark,
                                                  materials.campaign.gameplayAssets.tankTexture,
                                                  materials.services.interfaceSoundPlayer, std::move(actions.onDeploy),
                                                  std::move(actions.onConfig), std::move(actions.onAbout));
    auto returnFromConfig = [weak = std::weak_ptr(scene),
                             terminalFont = materials.campaign.terminalFont](StartMenuReturn origin) {
        if (const auto menu = weak.lock()) {
            const TerminalFontScope scope(terminalFont);
            menu->returnFromConfig(startMenuFocus(origin));
        }
    };
    return {std::move(scene), std::move(returnFromConfig)};
}

CampaignSceneFactory::CampaignSlots GameSceneFactory::makeCampaignSlots(
    Materials materials, const CampaignSlotSummaries& summaries, std::function<void(CampaignSlotCommand)> onCommand)
{
    const TerminalFontScope font(materials.campaign.terminalFont);
    auto scene = std::make_shared<CampaignSlotScene>(summaries, CampaignSlotPlatform::mac,
                                                     materials.campaign.gameplayAssets.tankTexture,
                                                     materials.services.interfaceSoundPlayer, std::move(onCommand));
    auto replaceSummaries = [weak = std::weak_ptr(scene),
                             terminalFont = materials.campaign.terminalFont](const CampaignSlotSummaries& fresh) {
        if (const auto records = weak.lock()) {
            const TerminalFontScope scope(terminalFont);
            records->replaceSummaries(fresh);
        }
    };
    return {std::move(scene), std::move(replaceSummaries)};
}

CampaignSceneFactory::Screen GameSceneFactory::makeConfig(Materials materials, Callback onBack)
{
    const TerminalFontScope font(materials.campaign.terminalFont);
    return std::make_shared<ConfigScene>(materials.services.feedbackPreferences,
                                         materials.services.renderQualityPreferences,
                                         materials.services.interfaceSoundPlayer, std::move(onBack));
}

CampaignSceneFactory::Screen GameSceneFactory::makeAbout(Materials materials, Callback onBack)
{
    const TerminalFontScope font(materials.campaign.terminalFont);
    return std::make_shared<AboutScene>(AboutMetadata(ApplicationBundle::main()), aboutIsTelevision_, aboutURLOpener_,
                                        materials.services.interfaceSoundPlayer, std::move(onBack));
}

CampaignSceneFactory::Screen GameSceneFactory::makeGameplay(std::shared_ptr<GameplayHost> host)
{
    const TerminalFontScope font(host->campaign()->terminalFont);
    return GameScene::make(std::move(host),
                           makeGameplayGenerator_ ? makeGameplayGenerator_() : RandomGenerator::seededBySystem());
}

CampaignSceneFactory::Screen GameSceneFactory::makeLevelSummary(Materials materials, const LevelSummary& summary,
                                                                Callback onFinished)
{
    const TerminalFontScope font(materials.campaign.terminalFont);
    return std::make_shared<LevelSummaryScene>(summary, materials.services.interfaceSoundPlayer, std::move(onFinished));
}

CampaignSceneFactory::Screen GameSceneFactory::makeBriefing(Materials materials, const MapLevel& completedLevel,
                                                            Callback onFinished)
{
    const TerminalFontScope font(materials.campaign.terminalFont);
    return std::make_shared<BriefingScene>(completedLevel.survivorCount, completedLevel.briefingText,
                                           materials.services.interfaceSoundPlayer, std::move(onFinished));
}

CampaignSceneFactory::Screen GameSceneFactory::makeUpgrades(Materials materials, const UpgradeSet& ownedUpgrades,
                                                            Int upgradePoints,
                                                            std::function<void(const UpgradeSet&)> onFinished)
{
    const PreparedCampaign& campaign = materials.campaign;
    const TerminalFontScope font(campaign.terminalFont);
    PreparedUpgradePreviewAssets previews(campaign.gameplayAssets, campaign.shaders.hitGlitch,
                                          campaign.shaders.upgradePreviewReset);
    return std::make_shared<UpgradeScene>(ownedUpgrades, upgradePoints, campaign.kestrix, std::move(previews),
                                          materials.services.interfaceSoundPlayer, std::move(onFinished),
                                          UpgradePlatform::mac);
}

CampaignSceneFactory::Screen GameSceneFactory::makeGameOver(Materials materials, Callback onContinue)
{
    const TerminalFontScope font(materials.campaign.terminalFont);
    return std::make_shared<GameOverScene>(materials.services.interfaceSoundPlayer, std::move(onContinue));
}

CampaignSceneFactory::Screen GameSceneFactory::makeWin(Materials materials, const std::string& returnTitle,
                                                       Callback onRestart)
{
    const TerminalFontScope font(materials.campaign.terminalFont);
    return std::make_shared<WinScene>(returnTitle, materials.services.interfaceSoundPlayer, std::move(onRestart));
}

}  // namespace vxm
