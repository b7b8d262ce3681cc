#pragma once

#include "Vexmoor_Editor/frontend/campaign/CampaignSlotSummary.h"
#include "Vexmoor_Editor/frontend/campaign/LevelSummary.h"
#include "Vexmoor_Editor/presentation/contract/ScenePresentation.h"
#include "Vexmoor_Editor/runtime/rules/GameplayHost.h"

#include <functional>
#include <memory>
#include <string>

namespace vxm {

/// The screen from which the player comes back to the start menu.
enum class StartMenuReturn { config, about };

/// Makes the screens of a campaign, so that its rules need not know them. No result is null.
class CampaignSceneFactory {
public:
    using Screen = std::shared_ptr<ScenePresentationProviding>;
    using Callback = std::function<void()>;

    /// What every screen is made from.
    struct Materials {
        const PreparedCampaign& campaign;
        const GameServices& services;
    };

    struct StartMenuActions {
        Callback onDeploy;
        Callback onConfig;
        Callback onAbout;
    };

    struct StartMenu {
        Screen screen;
        /// Readies the menu for being presented again, without its boot.
        std::function<void(StartMenuReturn)> returnFromConfig;
    };

    struct CampaignSlots {
        Screen screen;
        std::function<void(const CampaignSlotSummaries&)> replaceSummaries;
    };

    virtual ~CampaignSceneFactory() = default;

    // The front end.
    virtual StartMenu makeStartMenu(Materials materials, StartMenuActions actions) = 0;
    virtual CampaignSlots makeCampaignSlots(Materials materials, const CampaignSlotSummaries& summaries,
                                            std::function<void(CampaignSlotCommand)> onCommand) = 0;
    virtual Screen makeConfig(Materials materials, Callback onBack) = 0;
    virtual Screen makeAbout(Materials materials, Callback onBack) = 0;

    // A play-through.
    virtual Screen makeGameplay(std::shared_ptr<GameplayHost> host) = 0;
    virtual Screen makeLevelSummary(Materials materials, const LevelSummary& summary, Callback onFinished) = 0;
    virtual Screen makeBriefing(Materials materials, const MapLevel& completedLevel, Callback onFinished) = 0;
    /// `onFinished` takes what was bought.
    virtual Screen makeUpgrades(Materials materials, const UpgradeSet& ownedUpgrades, Int upgradePoints,
                                std::function<void(const UpgradeSet&)> onFinished) = 0;
    virtual Screen makeGameOver(Materials materials, Callback onContinue) = 0;
    virtual Screen makeWin(Materials materials, const std::string& returnTitle, Callback onRestart) = 0;
};

}  // namespace vxm
