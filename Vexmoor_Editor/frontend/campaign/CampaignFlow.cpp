#include "Vexmoor_Editor/frontend/campaign/CampaignFlow.h"

#include "Platform/base/Fatal.h"

namespace vxm {

CampaignFlow::CampaignFlow(CampaignContext context, CampaignSlotRepository repository)
    : context_(std::move(context)), repository_(std::move(repository))
{
    context_.prepareCampaign();
}

void CampaignFlow::presentStartMenu()
{
    session_.reset();
    slotScene_.reset();
    CampaignSceneFactory::StartMenuActions actions{
        .onDeploy = weakCallback(this, &CampaignFlow::presentCampaignSlots),
        .onConfig = weakCallback(this, &CampaignFlow::presentAudioConfig),
        .onAbout = weakCallback(this, &CampaignFlow::presentAbout),
    };
    startMenuScene_ = context_.scenes->makeStartMenu(context_.materials(), std::move(actions));
    present(startMenuScene_->screen);
    // The analyzer loses the callbacks' storage, which `std::function` frees itself.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
}

void CampaignFlow::presentCampaignSlots()
{
    session_.reset();
    startMenuScene_.reset();
    slotScene_ = context_.scenes->makeCampaignSlots(context_.materials(), repository_.summaries(map()),
                                                    weakCallback(this, &CampaignFlow::handleSlotCommand));
    present(slotScene_->screen);
}

void CampaignFlow::presentAudioConfig()
{
    require(startMenuScene_.has_value(), "Campaign flow cannot present audio config without a start menu");
    present(
        context_.scenes->makeConfig(context_.materials(), weakCallback(this, &CampaignFlow::returnFromAudioConfig)));
}

void CampaignFlow::presentAbout()
{
    require(startMenuScene_.has_value(), "Campaign flow cannot present About without a start menu");
    present(context_.scenes->makeAbout(context_.materials(), weakCallback(this, &CampaignFlow::returnFromAbout)));
}

void CampaignFlow::returnFromAudioConfig()
{
    returnToStartMenu(StartMenuReturn::config, "Campaign flow lost the start menu while returning from audio config");
}

void CampaignFlow::returnFromAbout()
{
    returnToStartMenu(StartMenuReturn::about, "Campaign flow lost the start menu while returning from About");
}

void CampaignFlow::returnToStartMenu(StartMenuReturn origin, std::string_view lostMenuMessage)
{
    if (!startMenuScene_)
        fatal(lostMenuMessage);
    startMenuScene_->returnFromConfig(origin);
    present(startMenuScene_->screen);
}

void CampaignFlow::handleSlotCommand(CampaignSlotCommand command)
{
    switch (command.kind) {
    case CampaignSlotCommand::Kind::play: startSession(command.slot); break;
    case CampaignSlotCommand::Kind::erase:
        repository_.erase(command.slot);
        if (slotScene_)
            slotScene_->replaceSummaries(repository_.summaries(map()));
        break;
    case CampaignSlotCommand::Kind::back: presentStartMenu(); break;
    }
}

void CampaignFlow::startSession(Int slot)
{
    // Saves nothing for a session that could not be shown, and keeps the view through its start.
    const auto shownBy = presenter();
    CampaignSession::Options options{
        .startMode = CampaignStartMode::campaign(),
        .checkpoint = loadOrCreateRecord(slot),
        .persistence = repository_.persistence(slot, map()),
        .restartHandler = weakCallback(this, &CampaignFlow::presentCampaignSlots),
        .attemptAbandonmentDestination = CampaignSession::AttemptAbandonmentDestination::mainMenu,
        .attemptAbandonmentHandler = weakCallback(this, &CampaignFlow::presentStartMenu),
    };
    slotScene_.reset();
    session_ = std::make_shared<CampaignSession>(context_, std::move(options));
    session_->start();
    // The analyzer loses the callbacks' storage, which `std::function` frees itself.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
}

CampaignCheckpoint CampaignFlow::loadOrCreateRecord(Int slot)
{
    if (auto stored = repository_.load(slot, map()))
        return std::move(*stored);
    require(!map().levels.empty(), "Campaign flow cannot create a record for a campaign with no levels");
    CampaignCheckpoint record{.campaignID = map().id, .state = CampaignCheckpoint::Ready{map().levels.front().id}};
    repository_.save(record, slot, map());
    return record;
}

std::shared_ptr<ScenePresenting> CampaignFlow::presenter() const
{
    auto presenter = context_.presenter.lock();
    require(presenter != nullptr, "Campaign flow lost its scene presenter");
    return presenter;
}

void CampaignFlow::present(CampaignSceneFactory::Screen screen)
{
    presenter()->present({PresentationSoundtrackIntent::menuMusic(),
                          [screen = std::move(screen)] { return screen->scenePresentation(); }});
}

}  // namespace vxm
