#include "Vexmoor_Editor/frontend/game/GameStart.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/frontend/game/GameSceneFactory.h"

namespace vxm {

CampaignContext gameContext(GameHosting hosting)
{
    require(hosting.campaign != nullptr, "A hosted game needs a prepared campaign");
    auto scenes = std::make_shared<GameSceneFactory>(std::move(hosting.aboutURLOpener));
    if (hosting.gameplayGenerators)
        scenes->setGameplayGenerators(std::move(hosting.gameplayGenerators));
    return {
        .presenter = std::move(hosting.presenter),
        .scenes = std::move(scenes),
        .campaign = std::move(hosting.campaign),
        .services = std::move(hosting.services),
        .gameplayDiagnosticHandler = std::move(hosting.gameplayDiagnosticHandler),
    };
}

std::shared_ptr<CampaignFlow> startCampaignFlow(GameHosting hosting, std::shared_ptr<CampaignSlotDataStoring> slots)
{
    auto flow =
        std::make_shared<CampaignFlow>(gameContext(std::move(hosting)), CampaignSlotRepository(std::move(slots)));
    flow->presentStartMenu();
    return flow;
}

std::shared_ptr<CampaignSession> startSession(GameHosting hosting, CampaignSession::Options options)
{
    auto session = std::make_shared<CampaignSession>(gameContext(std::move(hosting)), std::move(options));
    session->start();
    return session;
}

}  // namespace vxm
