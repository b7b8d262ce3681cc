#pragma once

#include "Vexmoor_Editor/frontend/campaign/CampaignSession.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignSlotRepository.h"

namespace vxm {

/// The game's front end: it leads from the start menu to the settings, About and the records, and from a record into a
/// session. Make it with `std::make_shared`.
class CampaignFlow final : public std::enable_shared_from_this<CampaignFlow> {
public:
    /// Throws `Error` when the context has no campaign and the application's own cannot be prepared.
    CampaignFlow(CampaignContext context, CampaignSlotRepository repository);

    /// A new menu, which boots. Ends the session, if any.
    void presentStartMenu();

    /// Null in the menus.
    const std::shared_ptr<CampaignSession>& session() const { return session_; }

private:
    const VXMMap& map() const { return context_.campaign->map; }

    void presentCampaignSlots();
    void presentAudioConfig();
    void presentAbout();
    void returnFromAudioConfig();
    void returnFromAbout();
    void returnToStartMenu(StartMenuReturn origin, std::string_view lostMenuMessage);
    void handleSlotCommand(CampaignSlotCommand command);
    void startSession(Int slot);
    CampaignCheckpoint loadOrCreateRecord(Int slot);
    std::shared_ptr<ScenePresenting> presenter() const;
    void present(CampaignSceneFactory::Screen screen);

    CampaignContext context_;
    CampaignSlotRepository repository_;
    std::shared_ptr<CampaignSession> session_;
    std::optional<CampaignSceneFactory::CampaignSlots> slotScene_;
    /// Kept while the settings or About are shown, so that the same menu comes back.
    std::optional<CampaignSceneFactory::StartMenu> startMenuScene_;
};

}  // namespace vxm
