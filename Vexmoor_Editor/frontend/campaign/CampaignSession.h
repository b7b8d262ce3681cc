#pragma once

#include "Platform/base/RawValue.h"
#include "Platform/base/Signal.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignContext.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignStartMode.h"

#include <set>

namespace vxm {

/// Something that happened at a level.
struct CampaignSessionEvent {
    /// A level changes whenever an attempt is presented, even at the same level.
    enum class Kind { levelChanged, completed, died };

    Kind kind;
    Uuid levelID;

    bool operator==(const CampaignSessionEvent&) const = default;
};

/// One play-through of a campaign: it owns the player's progress, and decides which screen follows which.
///
/// Make it with `std::make_shared`. A call that does not suit the phase is ignored, and any handler may drop the
/// session.
class CampaignSession final : public GameplayHost, public std::enable_shared_from_this<CampaignSession> {
public:
    enum class Phase { playing, summary, briefing, upgrading, won, gameOver, abandoning };
    enum class AttemptAbandonmentDestination { mainMenu, restartCurrentLevel };

    struct Options {
        CampaignStartMode startMode{};
        /// A valid record of an unfinished campaign, to resume from; only when starting the whole campaign.
        std::optional<CampaignCheckpoint> checkpoint{};
        /// Without it nothing is saved.
        std::shared_ptr<CampaignSlotPersisting> persistence{};
        std::function<void(const CampaignSessionEvent&)> eventHandler{};
        /// For the win screen's button.
        std::function<void()> restartHandler{};
        /// For quitting from the pause menu; give both or neither.
        std::optional<AttemptAbandonmentDestination> attemptAbandonmentDestination{};
        std::function<void()> attemptAbandonmentHandler{};
    };

    /// Throws `Error` when the context has no campaign and the application's own cannot be prepared.
    CampaignSession(CampaignContext context, Options options);

    /// Presents the first screen.
    void start();

    Phase phase() const { return phase_; }
    const CampaignProgression& progression() const { return progression_; }

    // A play-test's controls. A press during the hand-off between two screens is ignored.

    /// A completed level cannot be entered again.
    bool canNavigateLevel(Int offset) const;
    void navigateLevel(Int offset);
    bool canRestartCurrentLevel() const { return phase_ == Phase::playing || phase_ == Phase::gameOver; }
    void restartCurrentLevel() override;
    /// Starts the abandoned level again; for the abandonment handler.
    void resumeAfterAbandonment();

    /// Tells that the phase or the level, and with them the answers above, may have changed.
    Signal<> changed;

    const PreparedCampaignPtr& campaign() const override { return context_.campaign; }
    const GameServices& services() const override { return context_.services; }
    std::size_t currentLevelIndex() const override { return currentLevelIndex_; }
    const PlayerStats& playerStats() const override { return playerStats_; }
    double campaignElapsedTime() const override { return progression_.campaignElapsedTime; }

    void levelCompleted(const LevelAttemptResult& result) override;
    void presentGameOverAfterDeath() override;
    void presentGameOver() override;
    void abandonAttempt() override;
    void logGameplayError(const std::string& text) override;

private:
    using ScreenMaker = std::function<CampaignSceneFactory::Screen(CampaignSceneFactory&)>;

    const VXMMap& map() const { return context_.campaign->map; }
    std::size_t startLevelIndex() const;
    void restore(const CampaignCheckpoint& checkpoint);

    std::shared_ptr<ScenePresenting> presenter() const;
    /// The screen is made once the presenter is ready for it; the session lives at least until then.
    void present(Phase phase, ScreenMaker makeScreen);
    void presentGameplay();
    void presentStoredSummary();
    /// Stops when the receipt breaks the summary's rules.
    LevelSummary summaryOf(const CampaignCompletionReceipt& receipt) const;
    void presentSummary(const LevelSummary& summary);
    void presentBriefing();
    void presentUpgrades(std::size_t destination);
    void presentWin();

    void admitCompletion(const LevelAttemptResult& result);
    Int convertFragments(Int collected);
    void continueAfterSummary();
    void finishUpgrades(const UpgradeSet& purchased);
    void advanceToLevel(std::size_t index);
    void retryAfterGameOver();
    void restart();

    void persistCheckpoint(const CampaignCheckpointState& state);
    void report(CampaignSessionEvent::Kind kind);

    CampaignContext context_;
    Options options_;
    Phase phase_ = Phase::playing;
    /// A completed level stays the current one until the next begins.
    std::size_t currentLevelIndex_ = 0;
    CampaignProgression progression_;
    PlayerStats playerStats_;
    std::set<Uuid> completedLevelIDs_;
    std::optional<CampaignCompletionReceipt> completionReceipt_;
    std::optional<std::size_t> upgradeDestinationIndex_;
};

constexpr auto rawValues(CampaignSession::Phase)
{
    return rawValueList("playing", "summary", "briefing", "upgrading", "won", "gameOver", "abandoning");
}

}  // namespace vxm
