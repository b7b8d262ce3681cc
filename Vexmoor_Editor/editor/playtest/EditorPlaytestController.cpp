#include "Vexmoor_Editor/editor/playtest/EditorPlaytestController.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignSlotDataStore.h"
#include "Vexmoor_Editor/presentation/renderer/SceneHost.h"

namespace vxm {
namespace {

/// Native geometry, the inner glow at half resolution and no wide bloom; every display scale allows it.
std::shared_ptr<InMemoryRenderQualityPreferencesController> makeRenderQualityPreferences()
{
    constexpr int initialDisplayScale = 4;
    return std::make_shared<InMemoryRenderQualityPreferencesController>(
        RenderQualityConfiguration{.geometryResolution = {1},
                                   .coreBloomResolution = BloomResolution::half,
                                   .wideBloomResolution = BloomResolution::off},
        initialDisplayScale);
}

}  // namespace

EditorPlaytestController::EditorPlaytestController(Configuration configuration, EditorPlaytestServices services)
    : configuration_(std::move(configuration)),
      services_(std::move(services)),
      feedbackPreferences_(std::make_shared<InMemoryFeedbackPreferencesController>())
{
    require(configuration_.campaign != nullptr, "A play-test needs a prepared campaign");
    const EditorPlaytestRuntime& runtime = configuration_.runtime;
    if (runtime.kind == EditorPlaytestRuntime::Kind::direct &&
        runtime.startMode.kind != CampaignStartMode::Kind::campaign)
        levelIndex_ = levelIndex(runtime.startMode.levelID);
}

EditorPlaytestController::~EditorPlaytestController()
{
    detach();
}

std::size_t EditorPlaytestController::levelIndex(const Uuid& levelID) const
{
    const auto index = configuration_.campaign->map.levelIndex(levelID);
    if (!index)
        fatal(fmt::format("Playtest level {} is not present in the campaign", levelID));
    return *index;
}

void EditorPlaytestController::setShowsPhysics(bool showsPhysics)
{
    showsPhysics_ = showsPhysics;
    applyPhysicsOverlay();
    changed.notify();
}

void EditorPlaytestController::setShowsPerformance(bool showsPerformance)
{
    showsPerformance_ = showsPerformance;
    applyPerformanceOverlay();
    changed.notify();
}

void EditorPlaytestController::applyPhysicsOverlay()
{
    if (const auto view = view_.lock())
        view->sceneRenderer().debugOptions().showsPhysics = showsPhysics_;
}

void EditorPlaytestController::applyPerformanceOverlay()
{
    if (const auto view = view_.lock())
        view->sceneRenderer().debugOptions().showsPerformanceStatistics = showsPerformance_;
}

void EditorPlaytestController::clearRuntimeDiagnostics()
{
    if (runtimeDiagnostics_.empty())
        return;
    runtimeDiagnostics_.clear();
    changed.notify();
}

void EditorPlaytestController::recordRuntimeDiagnostic(const std::string& text)
{
    runtimeDiagnostics_.push_back(text);
    changed.notify();
}

void EditorPlaytestController::start(const std::shared_ptr<SceneHost>& view)
{
    if (isAttached())
        return;
    view_ = view;
    renderQualityPreferences_ = makeRenderQualityPreferences();
    view->installRenderQualityPreferences(renderQualityPreferences_);
    const PreparedCampaign& campaign = *configuration_.campaign;
    view->installPresentationFeedback(services_.makeFeedback(configuration_.campaign), campaign.shaders,
                                      feedbackPreferences_);
    // Each window draws with its own campaign's font, whichever other windows are open.
    view->sceneRenderer().setTerminalFont(campaign.terminalFont);
    applyPerformanceOverlay();
    applyPhysicsOverlay();

    const EditorPlaytestRuntime& runtime = configuration_.runtime;
    if (runtime.kind == EditorPlaytestRuntime::Kind::direct)
        startDirect(runtime.startMode, view);
    else
        startMainMenu(view);
}

GameHosting EditorPlaytestController::beginGame(const std::shared_ptr<SceneHost>& view)
{
    clearRuntimeDiagnostics();
    const std::shared_ptr<PresentationSoundPlaying> sounds = view->soundPlayer();
    require(sounds != nullptr, "Presentation feedback must be installed before requesting interface sounds");
    require(renderQualityPreferences_ != nullptr, "Editor playtest render quality preferences are not installed");
    return {
        .presenter = view,
        .campaign = configuration_.campaign,
        .services = {sounds, sounds, sounds, feedbackPreferences_, renderQualityPreferences_},
        .aboutURLOpener = services_.aboutURLOpener,
        .gameplayDiagnosticHandler = weakCallback(this, &EditorPlaytestController::recordRuntimeDiagnostic),
    };
}

void EditorPlaytestController::startDirect(const CampaignStartMode& mode, const std::shared_ptr<SceneHost>& view)
{
    GameHosting hosting = beginGame(view);
    CampaignSession::Options options{
        .startMode = mode,
        .eventHandler = weakCallback(this, &EditorPlaytestController::handleSessionEvent),
        // The win screen's button plays the play-test again from its start, dropping the progress.
        .restartHandler =
            [weakController = weak_from_this(), weakView = std::weak_ptr(view), mode] {
                const auto controller = weakController.lock();
                const auto view = weakView.lock();
                if (controller && view && controller->view_.lock() == view)
                    controller->startDirect(mode, view);
            },
        .attemptAbandonmentDestination = CampaignSession::AttemptAbandonmentDestination::restartCurrentLevel,
        .attemptAbandonmentHandler = weakCallback(this, &EditorPlaytestController::restartAbandonedAttempt),
    };

    sessionSubscription_.reset();
    session_ = std::make_shared<CampaignSession>(gameContext(std::move(hosting)), std::move(options));
    // The session announces nothing else of its phase, on which the controls depend.
    sessionSubscription_ = session_->changed.observe([weak = weak_from_this()] {
        if (const auto controller = weak.lock())
            controller->changed.notify();
    });
    const auto session = session_;
    session->start();
    changed.notify();
}

void EditorPlaytestController::startMainMenu(const std::shared_ptr<SceneHost>& view)
{
    GameHosting hosting = beginGame(view);
    flow_.reset();
    flow_ = startCampaignFlow(std::move(hosting), std::make_shared<InMemoryCampaignSlotDataStore>());
    changed.notify();
}

void EditorPlaytestController::stop(const SceneHost& view)
{
    if (view_.lock().get() != &view)
        return;
    detach();
    changed.notify();
}

void EditorPlaytestController::detach()
{
    const auto attached = view_.lock();
    if (!attached)
        return;
    attached->teardownPresentation();
    attached->removeRenderQualityPreferences();
    attached->removePresentationFeedback();
    attached->sceneRenderer().setTerminalFont(std::nullopt);
    sessionSubscription_.reset();
    session_.reset();
    flow_.reset();
    renderQualityPreferences_.reset();
    view_.reset();
}

void EditorPlaytestController::handleSessionEvent(const CampaignSessionEvent& event)
{
    if (event.kind != CampaignSessionEvent::Kind::levelChanged)
        return;
    const std::size_t index = levelIndex(event.levelID);
    if (index == levelIndex_)
        return;
    levelIndex_ = index;
    changed.notify();
}

void EditorPlaytestController::restartAbandonedAttempt()
{
    if (session_ && session_->phase() == CampaignSession::Phase::abandoning)
        session_->resumeAfterAbandonment();
}

bool EditorPlaytestController::acceptControlPress()
{
    const auto view = view_.lock();
    // A held key or a double click repeats the press while the last one's screen is still being handed over.
    if (!view || view->isChangingPresentation())
        return false;
    view->resumeMenuMusicIfBlocked();
    return true;
}

bool EditorPlaytestController::canRestart() const
{
    return session_ && session_->canRestartCurrentLevel();
}

void EditorPlaytestController::restart()
{
    if (!acceptControlPress())
        return;
    // Keeps the session alive through the presentation, which its own screens may answer.
    if (const auto session = session_)
        session->restartCurrentLevel();
}

bool EditorPlaytestController::canStepLevel(Int offset) const
{
    return session_ && session_->canNavigateLevel(offset);
}

void EditorPlaytestController::stepLevel(Int offset)
{
    if (!acceptControlPress())
        return;
    if (const auto session = session_)
        session->navigateLevel(offset);
}

}  // namespace vxm
