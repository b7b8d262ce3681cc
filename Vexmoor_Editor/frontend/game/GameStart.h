#pragma once

#include "Vexmoor_Editor/frontend/campaign/CampaignFlow.h"

namespace vxm {

class AboutURLOpening;

/// What a window gives the game that it shows.
struct GameHosting {
    std::weak_ptr<ScenePresenting> presenter;
    PreparedCampaignPtr campaign;
    GameServices services;
    /// Opens the About screen's links.
    std::shared_ptr<AboutURLOpening> aboutURLOpener;
    /// Optional. Told what gameplay logs as errors.
    std::function<void(const std::string&)> gameplayDiagnosticHandler{};
    /// Optional. Gives each attempt its generator, so that a game can be replayed; otherwise the system seeds it.
    std::function<RandomGenerator()> gameplayGenerators{};
};

/// A context whose screens are the game's real ones.
CampaignContext gameContext(GameHosting hosting);

/// The front end over these save slots, showing its start menu, which boots.
std::shared_ptr<CampaignFlow> startCampaignFlow(GameHosting hosting, std::shared_ptr<CampaignSlotDataStoring> slots);

/// A session, which shows its first screen at once.
std::shared_ptr<CampaignSession> startSession(GameHosting hosting, CampaignSession::Options options);

}  // namespace vxm
