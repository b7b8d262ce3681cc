#pragma once

#include "Vexmoor_Editor/presentation/contract/PresentationFeedback.h"
#include "Vexmoor_Editor/presentation/sound/AudioOperating.h"
#include "Vexmoor_Editor/presentation/sound/MenuMusicStopScheduler.h"

#include <optional>

namespace vxm {

/// The overlay that a soundtrack intent is heard through; none for silence.
std::optional<SoundtrackOverlay> overlay(const PresentationSoundtrackIntent& intent);

/// The soundtrack's state machine of one scene view, on the main thread.
///
/// It follows the presentations that the renderer accepts, commits and draws, and moves one soundtrack session at a
/// time through the audio owner: prepare, start, pause, prepare afresh after a deactivation. Answers are matched by
/// their session and attempt numbers, which only grow, so a stale answer changes nothing. Nothing plays before the
/// first presentation has been drawn.
class MenuMusicController final : public MenuMusicControlling,
                                  public std::enable_shared_from_this<MenuMusicController> {
public:
    /// The stop of an outgoing overlay, and the fades of both.
    static constexpr double overlayFadeDuration = 3.0;
    static constexpr double scheduledStopDelay = 3.0;

    struct AudioAttempt {
        std::uint64_t id = 0;
        std::uint64_t pauseGeneration = 0;
        std::uint64_t reactivationGeneration = 0;
        /// None for a preparing attempt.
        std::optional<SoundtrackStartMode> startMode;

        bool operator==(const AudioAttempt&) const = default;
    };

    enum class SessionPhase { preparing, starting, waitingForFrame, ready, started };
    enum class ColdLaunchEntryState { unresolved, pending, consumed };

    /// A controller that receives the owner's answers, for a view that is running or paused.
    static std::shared_ptr<MenuMusicController> make(bool isActive, std::shared_ptr<MenuMusicOperating> audio,
                                                     std::unique_ptr<MenuMusicStopScheduling> stopScheduler);

private:
    struct MadeByMake {};

public:
    MenuMusicController(MadeByMake, bool isActive, std::shared_ptr<MenuMusicOperating> audio,
                        std::unique_ptr<MenuMusicStopScheduling> stopScheduler);

    // What the renderer and the view report.
    void acceptPresentation(std::uint64_t id, const PresentationSoundtrackIntent& intent) override;
    void commitPresentation(std::uint64_t id, const PresentationSoundtrackIntent& intent) override;
    void presentationDidRenderFrame(std::uint64_t id, const PresentationSoundtrackIntent& intent) override;
    void updateGameplayMix(const GameplayMusicMix& mix, std::uint64_t presentationID) override;
    void setActive(bool isActive) override;
    void resumeIfBlocked() override;
    void resetPresentationState() override;
    void stop() override;

    /// An answer of the audio owner.
    void handle(const MenuMusicAudioEvent& event);

    // What the state machine stands at, for those who watch it.
    std::optional<std::uint64_t> sessionID() const;
    std::optional<SessionPhase> sessionPhase() const;
    bool sessionNeedsResume() const { return sessionNeedsResume_; }
    std::optional<SoundtrackOverlay> activeOverlay() const { return activeOverlay_; }
    bool hasPendingStop() const { return pendingStop_ != nullptr; }
    ColdLaunchEntryState coldLaunchEntryState() const { return coldLaunchEntryState_; }

private:
    /// The one session open, if any.
    struct Session {
        std::uint64_t id = 0;
        SessionPhase phase = SessionPhase::waitingForFrame;
        /// For the phases that wait for an answer.
        AudioAttempt attempt;
    };

    bool isPlaybackAllowed() const { return transportWasAuthorized_ && isActive_ && !resumeBlocked_; }
    bool isPhase(std::initializer_list<SessionPhase> phases) const;
    /// For the steps that run only while a session is open.
    Session& openSession();

    void connect();
    void resumePlayback();
    void beginSessionIfAuthorized();
    void advanceSession();
    void prepareSession(std::uint64_t session);
    void startAttempt(std::uint64_t session);
    void endSession(bool stopAudio);
    void handlePrepared(std::uint64_t session, std::uint64_t attempt);
    void handleStarted(std::uint64_t session, std::uint64_t attempt);

    void applyIntent();
    void applyLatestGameplayMix();
    void schedulePendingStop(std::uint64_t presentationID, SoundtrackOverlay overlay);
    void pendingStopDidFire(std::uint64_t presentationID, SoundtrackOverlay overlay);
    void cancelPendingStop();

    std::shared_ptr<MenuMusicOperating> audio_;
    std::unique_ptr<MenuMusicStopScheduling> stopScheduler_;
    std::optional<std::uint64_t> acceptedPresentationID_;
    PresentationSoundtrackIntent acceptedIntent_;
    PresentationSoundtrackIntent committedIntent_;
    std::optional<std::uint64_t> committedPresentationID_;
    bool committedPresentationHasFrame_ = false;
    bool transportWasAuthorized_ = false;
    std::optional<SoundtrackOverlay> activeOverlay_;
    std::optional<std::uint64_t> overlayFadeInPresentationID_;
    std::optional<std::uint64_t> completedOverlayFadeInPresentationID_;
    bool isActive_;
    bool resumeBlocked_ = false;
    std::uint64_t nextSessionID_ = 0;
    std::uint64_t nextAttemptID_ = 0;
    std::uint64_t pauseGeneration_ = 0;
    std::uint64_t reactivationGeneration_ = 0;
    std::optional<Session> session_;
    bool sessionNeedsResume_ = false;
    bool sessionNeedsReactivation_ = false;
    std::optional<std::uint64_t> gameplayMixPresentationID_;
    std::optional<GameplayMusicMix> latestGameplayMix_;
    std::uint64_t latestGameplayMixRevision_ = 0;
    std::unique_ptr<MenuMusicScheduledStop> pendingStop_;
    ColdLaunchEntryState coldLaunchEntryState_ = ColdLaunchEntryState::unresolved;
};

}  // namespace vxm
