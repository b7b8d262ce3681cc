#include "Vexmoor_Editor/presentation/sound/MenuMusicController.h"

#include "Platform/base/Fatal.h"

#include <utility>

namespace vxm {

using Phase = MenuMusicController::SessionPhase;

std::optional<SoundtrackOverlay> overlay(const PresentationSoundtrackIntent& intent)
{
    switch (intent.kind) {
    case PresentationSoundtrackIntent::Kind::menuMusic: return SoundtrackOverlay::menu;
    case PresentationSoundtrackIntent::Kind::gameplayMusic: return SoundtrackOverlay::gameplay;
    case PresentationSoundtrackIntent::Kind::silent: break;
    }
    return std::nullopt;
}

namespace {

bool isGameplayMusic(const PresentationSoundtrackIntent& intent)
{
    return intent.kind == PresentationSoundtrackIntent::Kind::gameplayMusic;
}

}  // namespace

std::shared_ptr<MenuMusicController> MenuMusicController::make(bool isActive, std::shared_ptr<MenuMusicOperating> audio,
                                                               std::unique_ptr<MenuMusicStopScheduling> stopScheduler)
{
    auto controller =
        std::make_shared<MenuMusicController>(MadeByMake{}, isActive, std::move(audio), std::move(stopScheduler));
    controller->connect();
    return controller;
}

MenuMusicController::MenuMusicController(MadeByMake, bool isActive, std::shared_ptr<MenuMusicOperating> audio,
                                         std::unique_ptr<MenuMusicStopScheduling> stopScheduler)
    : audio_(std::move(audio)), stopScheduler_(std::move(stopScheduler)), isActive_(isActive)
{
}

void MenuMusicController::connect()
{
    audio_->setEventHandler([weak = weak_from_this()](const MenuMusicAudioEvent& event) {
        if (const auto controller = weak.lock())
            controller->handle(event);
    });
}

std::optional<std::uint64_t> MenuMusicController::sessionID() const
{
    return session_ ? std::optional(session_->id) : std::nullopt;
}

std::optional<Phase> MenuMusicController::sessionPhase() const
{
    return session_ ? std::optional(session_->phase) : std::nullopt;
}

bool MenuMusicController::isPhase(std::initializer_list<Phase> phases) const
{
    return session_ && std::ranges::find(phases, session_->phase) != phases.end();
}

MenuMusicController::Session& MenuMusicController::openSession()
{
    return required(session_, "Menu music controller has no open session");
}

// Sessions and attempts

void MenuMusicController::beginSessionIfAuthorized()
{
    if (!transportWasAuthorized_ || session_)
        return;
    session_ = Session{++nextSessionID_, Phase::waitingForFrame, {}};
    sessionNeedsResume_ = false;
    sessionNeedsReactivation_ = false;
    advanceSession();
}

void MenuMusicController::advanceSession()
{
    if (!isPlaybackAllowed())
        return;
    if (!session_) {
        beginSessionIfAuthorized();
        return;
    }
    switch (session_->phase) {
    case Phase::preparing:
    case Phase::starting: break;
    case Phase::waitingForFrame: prepareSession(session_->id); break;
    case Phase::ready:
        applyLatestGameplayMix();
        applyIntent();
        startAttempt(session_->id);
        break;
    case Phase::started:
        if (sessionNeedsResume_)
            startAttempt(session_->id);
        else
            applyIntent();
        break;
    }
}

void MenuMusicController::prepareSession(std::uint64_t session)
{
    const std::uint64_t attempt = ++nextAttemptID_;
    Session& open = openSession();
    open.phase = Phase::preparing;
    open.attempt = {attempt, pauseGeneration_, reactivationGeneration_, std::nullopt};
    if (isGameplayMusic(committedIntent_))
        audio_->selectGameplayMusic(committedIntent_.levelID, session);
    audio_->startSession(session, attempt);
}

void MenuMusicController::startAttempt(std::uint64_t session)
{
    const std::uint64_t attempt = ++nextAttemptID_;
    const SoundtrackStartMode mode = coldLaunchEntryState_ == ColdLaunchEntryState::pending
                                         ? SoundtrackStartMode::coldLaunchEntry
                                         : SoundtrackStartMode::normal;
    Session& open = openSession();
    open.phase = Phase::starting;
    open.attempt = {attempt, pauseGeneration_, reactivationGeneration_, mode};
    audio_->startPlayback(session, attempt, mode);
}

void MenuMusicController::endSession(bool stopAudio)
{
    cancelPendingStop();
    if (stopAudio && session_)
        audio_->stopSession(session_->id);
    session_.reset();
    sessionNeedsResume_ = false;
    sessionNeedsReactivation_ = false;
}

void MenuMusicController::handle(const MenuMusicAudioEvent& event)
{
    switch (event.kind) {
    case MenuMusicAudioEvent::Kind::prepared: handlePrepared(event.session, event.attempt); break;
    case MenuMusicAudioEvent::Kind::started: handleStarted(event.session, event.attempt); break;
    case MenuMusicAudioEvent::Kind::configurationChanged:
        if (!session_ || session_->id != event.session)
            return;
        endSession(false);
        activeOverlay_.reset();
        completedOverlayFadeInPresentationID_.reset();
        if (transportWasAuthorized_)
            beginSessionIfAuthorized();
        break;
    }
}

void MenuMusicController::handlePrepared(std::uint64_t session, std::uint64_t attempt)
{
    if (!session_ || session_->id != session || session_->phase != Phase::preparing || session_->attempt.id != attempt)
        return;
    if (session_->attempt.reactivationGeneration != reactivationGeneration_) {
        // The view was deactivated while the owner prepared: once it is back, prepare afresh.
        if (isActive_ && !resumeBlocked_) {
            prepareSession(session);
            return;
        }
    } else {
        sessionNeedsReactivation_ = false;
    }
    session_->phase = Phase::ready;
    advanceSession();
}

void MenuMusicController::handleStarted(std::uint64_t session, std::uint64_t attempt)
{
    if (!session_ || session_->id != session || session_->phase != Phase::starting || session_->attempt.id != attempt)
        return;
    const AudioAttempt awaited = session_->attempt;
    const bool wasPausedMeanwhile = awaited.pauseGeneration != pauseGeneration_;
    session_->phase = Phase::started;
    if (awaited.startMode == SoundtrackStartMode::coldLaunchEntry)
        coldLaunchEntryState_ = ColdLaunchEntryState::consumed;

    const bool isFree = isActive_ && !resumeBlocked_;
    if (awaited.reactivationGeneration != reactivationGeneration_) {
        if (isFree) {
            sessionNeedsResume_ = true;
            prepareSession(session);
            return;
        }
    } else {
        sessionNeedsReactivation_ = false;
    }

    if (isFree) {
        if (wasPausedMeanwhile) {
            sessionNeedsResume_ = true;
            advanceSession();
        } else {
            sessionNeedsResume_ = false;
            applyIntent();
        }
    } else {
        sessionNeedsResume_ = true;
        if (!wasPausedMeanwhile) {
            ++pauseGeneration_;
            audio_->pausePlayback(session);
        }
    }
}

// Activity and interaction

void MenuMusicController::setActive(bool isActive)
{
    isActive_ = isActive;
    if (isActive) {
        resumePlayback();
        return;
    }
    if (!session_)
        return;
    sessionNeedsReactivation_ = true;
    ++reactivationGeneration_;
    if (isPhase({Phase::starting, Phase::started})) {
        sessionNeedsResume_ = true;
        ++pauseGeneration_;
        audio_->pausePlayback(session_->id);
    }
}

void MenuMusicController::resumePlayback()
{
    if (session_ && sessionNeedsReactivation_ && isPlaybackAllowed() && isPhase({Phase::ready, Phase::started}))
        prepareSession(session_->id);
    else
        advanceSession();
}

void MenuMusicController::resumeIfBlocked()
{
    if (std::exchange(resumeBlocked_, false) && !session_ && transportWasAuthorized_)
        beginSessionIfAuthorized();
    resumePlayback();
}

void MenuMusicController::stop()
{
    resetPresentationState();
    if (session_)
        audio_->stopSession(session_->id);
    session_.reset();
    sessionNeedsResume_ = false;
    sessionNeedsReactivation_ = false;
    transportWasAuthorized_ = false;
    resumeBlocked_ = true;
    audio_->setEventHandler(nullptr);
}

// Presentations and overlays

void MenuMusicController::acceptPresentation(std::uint64_t id, const PresentationSoundtrackIntent& intent)
{
    const std::optional<SoundtrackOverlay> previous = activeOverlay_;
    acceptedPresentationID_ = id;
    acceptedIntent_ = intent;
    cancelPendingStop();
    if (isGameplayMusic(intent) && session_)
        audio_->selectGameplayMusic(intent.levelID, session_->id);

    // Menu music that follows menu music goes on; anything else that follows an overlay fades in.
    const bool fadesIn =
        isGameplayMusic(intent) || previous == SoundtrackOverlay::gameplay ||
        (previous == SoundtrackOverlay::menu && intent.kind != PresentationSoundtrackIntent::Kind::menuMusic);
    overlayFadeInPresentationID_ = fadesIn ? std::optional(id) : std::nullopt;

    if (previous == SoundtrackOverlay::menu && intent.kind == PresentationSoundtrackIntent::Kind::menuMusic) {
        if (session_)
            audio_->setOverlayGain(SoundtrackOverlay::menu, 1, session_->id);
        advanceSession();
        return;
    }
    if (previous && isPhase({Phase::started}) && isActive_ && !resumeBlocked_) {
        audio_->rampOverlayGain(*previous, 0, overlayFadeDuration, openSession().id);
        schedulePendingStop(id, *previous);
    }
}

void MenuMusicController::schedulePendingStop(std::uint64_t presentationID, SoundtrackOverlay overlay)
{
    cancelPendingStop();
    pendingStop_ = stopScheduler_->schedule(scheduledStopDelay, [weak = weak_from_this(), presentationID, overlay] {
        if (const auto controller = weak.lock())
            controller->pendingStopDidFire(presentationID, overlay);
    });
}

void MenuMusicController::pendingStopDidFire(std::uint64_t presentationID, SoundtrackOverlay overlay)
{
    if (acceptedPresentationID_ != presentationID)
        return;
    pendingStop_.reset();
    if (session_)
        audio_->setOverlayGain(overlay, 0, session_->id);
    if (activeOverlay_ == overlay)
        activeOverlay_.reset();
    applyIntent();
}

void MenuMusicController::cancelPendingStop()
{
    if (const auto stop = std::exchange(pendingStop_, nullptr))
        stop->cancel();
}

void MenuMusicController::commitPresentation(std::uint64_t id, const PresentationSoundtrackIntent& intent)
{
    committedIntent_ = intent;
    committedPresentationID_ = id;
    committedPresentationHasFrame_ = false;
    if (acceptedPresentationID_ != id || acceptedIntent_ != intent)
        return;
    if (isGameplayMusic(intent)) {
        gameplayMixPresentationID_ = id;
        latestGameplayMix_ = GameplayMusicMix::idleMix();
        ++latestGameplayMixRevision_;
    } else {
        gameplayMixPresentationID_.reset();
        latestGameplayMix_.reset();
    }
}

void MenuMusicController::presentationDidRenderFrame(std::uint64_t id, const PresentationSoundtrackIntent& intent)
{
    if (acceptedPresentationID_ != id || committedPresentationID_ != id || acceptedIntent_ != intent ||
        committedIntent_ != intent) {
        return;
    }
    committedPresentationHasFrame_ = true;
    if (coldLaunchEntryState_ == ColdLaunchEntryState::unresolved)
        coldLaunchEntryState_ = intent.kind == PresentationSoundtrackIntent::Kind::menuMusic
                                    ? ColdLaunchEntryState::pending
                                    : ColdLaunchEntryState::consumed;
    transportWasAuthorized_ = true;
    if (!session_)
        beginSessionIfAuthorized();
    resumePlayback();
    applyLatestGameplayMix();
    applyIntent();
}

void MenuMusicController::applyIntent()
{
    if (!session_ || acceptedPresentationID_ != committedPresentationID_ || acceptedIntent_ != committedIntent_ ||
        !committedPresentationHasFrame_ || !isPhase({Phase::starting, Phase::ready, Phase::started})) {
        return;
    }
    const std::uint64_t session = session_->id;
    const std::optional<SoundtrackOverlay> target = overlay(committedIntent_);

    bool isAlreadyActive = false;
    if (pendingStop_) {
        if (activeOverlay_ == target)
            return;
        activeOverlay_ = target;
    } else if (activeOverlay_ == target) {
        isAlreadyActive = true;
    } else {
        if (activeOverlay_)
            audio_->setOverlayGain(*activeOverlay_, 0, session);
        activeOverlay_ = target;
    }
    if (!target)
        return;

    if (session_->phase == Phase::ready) {
        // The first start of a session begins at full overlay gain.
        completedOverlayFadeInPresentationID_ = committedPresentationID_;
        audio_->setOverlayGain(*target, 1, session);
        return;
    }
    if (overlayFadeInPresentationID_ != committedPresentationID_) {
        audio_->setOverlayGain(*target, 1, session);
        return;
    }
    if (!isAlreadyActive)
        audio_->setOverlayGain(*target, 0, session);
    if (session_->phase == Phase::started && completedOverlayFadeInPresentationID_ != committedPresentationID_) {
        completedOverlayFadeInPresentationID_ = committedPresentationID_;
        audio_->rampOverlayGain(*target, 1, overlayFadeDuration, session);
    }
}

void MenuMusicController::applyLatestGameplayMix()
{
    if (!session_ || acceptedPresentationID_ != committedPresentationID_ ||
        gameplayMixPresentationID_ != committedPresentationID_ || !isGameplayMusic(acceptedIntent_) ||
        !isGameplayMusic(committedIntent_) || !latestGameplayMix_ ||
        !isPhase({Phase::starting, Phase::ready, Phase::started})) {
        return;
    }
    audio_->applyGameplayMix(latestGameplayMixRevision_, session_->id, *latestGameplayMix_);
}

void MenuMusicController::updateGameplayMix(const GameplayMusicMix& mix, std::uint64_t presentationID)
{
    if (acceptedPresentationID_ != presentationID || committedPresentationID_ != presentationID ||
        !isGameplayMusic(acceptedIntent_) || !isGameplayMusic(committedIntent_) ||
        gameplayMixPresentationID_ != presentationID || latestGameplayMix_ == mix) {
        return;
    }
    latestGameplayMix_ = mix;
    ++latestGameplayMixRevision_;
    applyLatestGameplayMix();
}

void MenuMusicController::resetPresentationState()
{
    acceptedIntent_ = PresentationSoundtrackIntent::silent();
    committedIntent_ = PresentationSoundtrackIntent::silent();
    acceptedPresentationID_.reset();
    committedPresentationID_.reset();
    committedPresentationHasFrame_ = false;
    gameplayMixPresentationID_.reset();
    latestGameplayMix_.reset();
    cancelPendingStop();
    if (activeOverlay_ && session_)
        audio_->setOverlayGain(*activeOverlay_, 0, session_->id);
    activeOverlay_.reset();
    overlayFadeInPresentationID_.reset();
    completedOverlayFadeInPresentationID_.reset();
}

}  // namespace vxm
