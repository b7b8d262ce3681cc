#pragma once

#include "Platform/base/Random.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignSceneFactory.h"

namespace vxm {

class AboutURLOpening;

/// Makes the game's real screens. Each is built while its campaign's terminal font is the active one, so that
/// windows of different campaigns can share the process.
class GameSceneFactory final : public CampaignSceneFactory {
public:
    /// `aboutURLOpener` may be null only for a television, whose About screen shows codes instead of buttons.
    explicit GameSceneFactory(std::shared_ptr<AboutURLOpening> aboutURLOpener, bool aboutIsTelevision = false);

    /// Gives each gameplay screen its generator; without one, each is seeded by the system.
    void setGameplayGenerators(std::function<RandomGenerator()> makeGenerator)
    {
        makeGameplayGenerator_ = std::move(makeGenerator);
    }

    StartMenu makeStartMenu(Materials materials, StartMenuActions actions) override;
    CampaignSlots makeCampaignSlots(Materials materials, const CampaignSlotSummaries& summaries,
                                    std::function<void(CampaignSlotCommand)> onCommand) override;
    Screen makeConfig(Materials materials, Callback onBack) override;
    Screen makeAbout(Materials materials, Callback onBack) override;

    Screen makeGameplay(std::shared_ptr<GameplayHost> host) override;
    Screen makeLevelSummary(Materials materials, const LevelSummary& summary, Callback onFinished) override;
    Screen makeBriefing(Materials materials, const MapLevel& completedLevel, Callback onFinished) override;
    Screen makeUpgrades(Materials materials, const UpgradeSet& ownedUpgrades, Int upgradePoints,
                        std::function<void(const UpgradeSet&)> onFinished) override;
    Screen makeGameOver(Materials materials, Callback onContinue) override;
    Screen makeWin(Materials materials, const std::string& returnTitle, Callback onRestart) override;

private:
    std::shared_ptr<AboutURLOpening> aboutURLOpener_;
    bool aboutIsTelevision_;
    std::function<RandomGenerator()> makeGameplayGenerator_;
};

}  // namespace vxm
