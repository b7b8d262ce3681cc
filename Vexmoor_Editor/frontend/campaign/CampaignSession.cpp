#include "Vexmoor_Editor/frontend/campaign/CampaignSession.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"
#include "Vexmoor_Editor/runtime/rules/CampaignClock.h"
#include "Vexmoor_Editor/runtime/rules/GameplayLog.h"
#include "Vexmoor_Editor/runtime/rules/UpgradeDraft.h"

#include <cmath>

namespace vxm {

namespace {

constexpr Int upgradePointsPerLevel = 1;

std::size_t required(std::optional<std::size_t> levelIndex, std::string_view message)
{
    if (!levelIndex)
        fatal(message);
    return *levelIndex;
}

}  // namespace

CampaignSession::CampaignSession(CampaignContext context, Options options)
    : context_(std::move(context)), options_(std::move(options))
{
    context_.prepareCampaign();
    require(options_.attemptAbandonmentDestination.has_value() == static_cast<bool>(options_.attemptAbandonmentHandler),
            "Attempt abandonment destination and handler must be provided together");
    if (options_.checkpoint)
        restore(*options_.checkpoint);
    else
        currentLevelIndex_ = startLevelIndex();
    playerStats_ = PlayerStats(progression_.ownedUpgrades, campaign()->kestrix);
}

std::size_t CampaignSession::startLevelIndex() const
{
    const CampaignStartMode& mode = options_.startMode;
    if (mode.kind == CampaignStartMode::Kind::campaign)
        return 0;
    return required(map().levelIndex(mode.levelID),
                    fmt::format("Requested start level '{}' is not present in the admitted campaign", mode.levelID));
}

void CampaignSession::restore(const CampaignCheckpoint& checkpoint)
{
    require(options_.startMode.kind == CampaignStartMode::Kind::campaign,
            "Persisted campaign checkpoints require campaign start mode");
    require(checkpoint.campaignID == map().id, "Campaign checkpoint does not belong to the admitted campaign");
    progression_ = checkpoint.progression;

    if (const auto* ready = std::get_if<CampaignCheckpoint::Ready>(&checkpoint.state)) {
        currentLevelIndex_ =
            required(map().levelIndex(ready->nextLevelID), "Campaign checkpoint next level is missing");
        if (progression_.upgradePoints > 0) {
            phase_ = Phase::upgrading;
            upgradeDestinationIndex_ = currentLevelIndex_;
        }
    } else if (const auto* completion = std::get_if<CampaignCheckpoint::PostCompletion>(&checkpoint.state)) {
        const Uuid& levelID = completion->receipt.completedLevelID;
        currentLevelIndex_ = required(map().levelIndex(levelID), "Campaign checkpoint completed level is missing");
        phase_ = Phase::summary;
        completionReceipt_ = completion->receipt;
        completedLevelIDs_.insert(levelID);
    } else {
        fatal("Completed campaigns cannot start a campaign session");
    }
}

void CampaignSession::start()
{
    if (phase_ == Phase::playing)
        presentGameplay();
    else if (phase_ == Phase::summary)
        presentStoredSummary();
    else if (phase_ == Phase::upgrading)
        presentUpgrades(required(upgradeDestinationIndex_, "Restored upgrade flow has no gameplay destination"));
    else
        fatal(fmt::format("Campaign session cannot start from phase {}", rawValue(phase_)));
}

bool CampaignSession::canNavigateLevel(Int offset) const
{
    const Int target = saturatingAdd(static_cast<Int>(currentLevelIndex_), offset);
    return canRestartCurrentLevel() && target >= 0 && target < std::ssize(map().levels) &&
           !completedLevelIDs_.contains(map().levels[static_cast<std::size_t>(target)].id);
}

void CampaignSession::navigateLevel(Int offset)
{
    if (!canNavigateLevel(offset) || presenter()->isChangingPresentation())
        return;
    currentLevelIndex_ = static_cast<std::size_t>(static_cast<Int>(currentLevelIndex_) + offset);
    presentGameplay();
}

void CampaignSession::restartCurrentLevel()
{
    if (canRestartCurrentLevel() && !presenter()->isChangingPresentation())
        presentGameplay();
}

void CampaignSession::abandonAttempt()
{
    if (phase_ != Phase::playing || presenter()->isChangingPresentation())
        return;
    require(static_cast<bool>(options_.attemptAbandonmentHandler),
            "Attempt abandonment requested without an abandonment handler");
    const auto self = shared_from_this();
    phase_ = Phase::abandoning;
    changed.notify();
    options_.attemptAbandonmentHandler();
}

void CampaignSession::resumeAfterAbandonment()
{
    if (phase_ == Phase::abandoning)
        presentGameplay();
}

void CampaignSession::logGameplayError(const std::string& text)
{
    gameplayLog.error("{}", text);
    if (context_.gameplayDiagnosticHandler)
        context_.gameplayDiagnosticHandler(text);
}

void CampaignSession::levelCompleted(const LevelAttemptResult& result)
{
    if (phase_ != Phase::playing)
        return;
    const auto self = shared_from_this();
    admitCompletion(result);
    phase_ = Phase::summary;
    if (result.dodezuroZizidudaQualified && context_.dodezuroZizidudaHandler)
        context_.dodezuroZizidudaHandler();
    report(CampaignSessionEvent::Kind::completed);

    completionReceipt_ = CampaignCompletionReceipt{
        .completedLevelID = currentLevel().id,
        .elapsedTime = result.elapsedTime,
        .enemiesKilled = result.enemiesKilled,
        .totalEnemies = result.totalEnemies,
        .fragmentCountBeforeConversion = convertFragments(result.upgradeFragmentsCollected),
    };
    progression_.upgradePoints = saturatingAdd(progression_.upgradePoints, upgradePointsPerLevel);
    // A report that the summary refuses is not saved.
    const LevelSummary summary = summaryOf(*completionReceipt_);
    persistCheckpoint(CampaignCheckpoint::PostCompletion{*completionReceipt_});
    presentSummary(summary);
}

void CampaignSession::admitCompletion(const LevelAttemptResult& result)
{
    const Uuid& levelID = currentLevel().id;
    double& committed = progression_.campaignElapsedTime;
    if (!std::isfinite(result.elapsedTime) || result.elapsedTime < 0)
        fatal(fmt::format("Level '{}' completed with invalid elapsed time {}", levelID,
                          text::describe(result.elapsedTime)));
    if (result.elapsedTime >= CampaignClock::window - committed)
        fatal(fmt::format("Level '{}' completed at or after the campaign midnight deadline", levelID));
    if (!completedLevelIDs_.insert(levelID).second)
        fatal(fmt::format("Level '{}' completed more than once in the same campaign session", levelID));

    // The sum of two times that end before midnight can round up to it.
    committed = std::min(committed + result.elapsedTime, std::nextafter(CampaignClock::window, 0));
}

/// Returns the fragments held before the conversion.
Int CampaignSession::convertFragments(Int collected)
{
    const Int held = saturatingAdd(progression_.upgradeFragmentCount, collected);
    progression_.upgradePoints = saturatingAdd(progression_.upgradePoints, held / fragmentsPerUpgradePoint);
    progression_.upgradeFragmentCount = held % fragmentsPerUpgradePoint;
    return held;
}

void CampaignSession::presentStoredSummary()
{
    if (!completionReceipt_)
        fatal("Stored summary presentation requires a completion receipt");
    presentSummary(summaryOf(*completionReceipt_));
}

LevelSummary CampaignSession::summaryOf(const CampaignCompletionReceipt& receipt) const
{
    return {currentLevel().parTime, receipt.elapsedTime, receipt.enemiesKilled, receipt.totalEnemies,
            receipt.fragmentCountBeforeConversion};
}

void CampaignSession::presentSummary(const LevelSummary& summary)
{
    present(Phase::summary, [this, summary](CampaignSceneFactory& scenes) {
        return scenes.makeLevelSummary(context_.materials(), summary,
                                       weakCallback(this, &CampaignSession::presentBriefing));
    });
}

void CampaignSession::presentBriefing()
{
    if (phase_ != Phase::summary)
        return;
    present(Phase::briefing, [this, level = currentLevel()](CampaignSceneFactory& scenes) {
        return scenes.makeBriefing(context_.materials(), level,
                                   weakCallback(this, &CampaignSession::continueAfterSummary));
    });
}

void CampaignSession::continueAfterSummary()
{
    if (phase_ != Phase::briefing)
        return;
    const std::size_t next = currentLevelIndex_ + 1;
    if (options_.startMode.kind == CampaignStartMode::Kind::singleLevel || next == map().levels.size())
        presentWin();
    else if (progression_.upgradePoints > 0)
        presentUpgrades(next);
    else
        advanceToLevel(next);
}

void CampaignSession::presentUpgrades(std::size_t destination)
{
    if (destination >= map().levels.size())
        fatal(fmt::format("Upgrade flow received invalid destination index {}", destination));
    upgradeDestinationIndex_ = destination;
    present(Phase::upgrading, [this](CampaignSceneFactory& scenes) {
        return scenes.makeUpgrades(context_.materials(), progression_.ownedUpgrades, progression_.upgradePoints,
                                   weakCallback(this, &CampaignSession::finishUpgrades));
    });
}

void CampaignSession::finishUpgrades(const UpgradeSet& purchased)
{
    if (phase_ != Phase::upgrading)
        return;
    const UpgradeDraft draft{progression_.ownedUpgrades, progression_.upgradePoints, purchased};
    if (const auto failures = draft.validationFailures())
        fatal("Upgrade purchase rejected:\n" + failures->description());

    UpgradeCommit commit = draft.commit(campaign()->kestrix);
    progression_.upgradePoints = commit.remainingPoints;
    progression_.ownedUpgrades = std::move(commit.resultingOwnedUpgrades);
    playerStats_ = commit.playerStats;
    advanceToLevel(required(upgradeDestinationIndex_, "Finished upgrade flow has no gameplay destination"));
}

void CampaignSession::advanceToLevel(std::size_t index)
{
    if (index >= map().levels.size())
        fatal(fmt::format("Campaign checkpoint requested invalid level index {}", index));
    persistCheckpoint(CampaignCheckpoint::Ready{map().levels[index].id});
    currentLevelIndex_ = index;
    upgradeDestinationIndex_.reset();
    completionReceipt_.reset();
    presentGameplay();
}

void CampaignSession::presentGameplay()
{
    const auto self = shared_from_this();
    present(Phase::playing, [this](CampaignSceneFactory& scenes) { return scenes.makeGameplay(shared_from_this()); });
    report(CampaignSessionEvent::Kind::levelChanged);
}

void CampaignSession::presentGameOverAfterDeath()
{
    if (phase_ != Phase::playing)
        return;
    const auto self = shared_from_this();
    report(CampaignSessionEvent::Kind::died);
    presentGameOver();
}

void CampaignSession::presentGameOver()
{
    if (phase_ != Phase::playing)
        return;
    present(Phase::gameOver, [this](CampaignSceneFactory& scenes) {
        return scenes.makeGameOver(context_.materials(), weakCallback(this, &CampaignSession::retryAfterGameOver));
    });
}

void CampaignSession::retryAfterGameOver()
{
    if (phase_ == Phase::gameOver)
        presentGameplay();
}

void CampaignSession::presentWin()
{
    present(Phase::won, [this](CampaignSceneFactory& scenes) {
        return scenes.makeWin(context_.materials(), options_.persistence ? "CAMPAIGNS" : "RESTART",
                              weakCallback(this, &CampaignSession::restart));
    });
}

void CampaignSession::restart()
{
    if (phase_ != Phase::won)
        return;
    require(static_cast<bool>(options_.restartHandler), "Campaign restart requested without a restart handler");
    persistCheckpoint(CampaignCheckpoint::Completed{currentLevel().id});
    options_.restartHandler();
}

std::shared_ptr<ScenePresenting> CampaignSession::presenter() const
{
    auto presenter = context_.presenter.lock();
    require(presenter != nullptr, "Scene presentation requested after the scene presenter was deallocated");
    return presenter;
}

void CampaignSession::present(Phase phase, ScreenMaker makeScreen)
{
    const auto self = shared_from_this();
    phase_ = phase;
    auto makePresentation = [self, makeScreen = std::move(makeScreen)] {
        return makeScreen(*self->context_.scenes)->scenePresentation();
    };
    presenter()->present({
        .soundtrackIntent = phase == Phase::playing ? PresentationSoundtrackIntent::gameplayMusic(currentLevel().id)
                                                    : PresentationSoundtrackIntent::menuMusic(),
        .makePresentation = std::move(makePresentation),
    });
    changed.notify();
}

void CampaignSession::persistCheckpoint(const CampaignCheckpointState& state)
{
    if (options_.persistence)
        options_.persistence->persist({map().id, progression_, state});
}

void CampaignSession::report(CampaignSessionEvent::Kind kind)
{
    if (options_.eventHandler)
        options_.eventHandler({kind, currentLevel().id});
}

}  // namespace vxm
