#pragma once

#include "Platform/base/Numbers.h"

namespace vxm {

/// What a won attempt at a level hands to the campaign.
struct LevelAttemptResult {
    /// Nothing may be negative, and no more enemies killed than there are.
    LevelAttemptResult(double elapsedTime, Int enemiesKilled, Int totalEnemies, Int upgradeFragmentsCollected,
                       bool dodezuroZizidudaQualified);

    double elapsedTime;
    Int enemiesKilled;
    /// Those that the level places, and those of every spawn trigger, fired or not.
    Int totalEnemies;
    Int upgradeFragmentsCollected;
    bool dodezuroZizidudaQualified;

    bool operator==(const LevelAttemptResult&) const = default;
};

/// An attempt's tally of enemies, for the award that goes to a player who rams every one of them.
class DodezuroZizidudaAttempt {
public:
    explicit DodezuroZizidudaAttempt(Int initialEnemyCount)
        : totalEnemyCount_(initialEnemyCount), remainingEnemyCount_(initialEnemyCount)
    {
    }

    /// Counts the enemies of a spawn trigger that has fired.
    void registerGroup(Int enemyCount);
    void recordDestruction(bool wasTankCollision);

    Int totalEnemyCount() const { return totalEnemyCount_; }
    Int remainingEnemyCount() const { return remainingEnemyCount_; }
    Int enemiesKilled() const { return totalEnemyCount_ - remainingEnemyCount_; }
    bool everyFatalHitWasTankCollision() const { return everyFatalHitWasTankCollision_; }
    bool isQualified() const;

    /// The result of reaching the exit now.
    LevelAttemptResult result(double elapsedTime, Int authoredEnemyCount, Int upgradeFragmentsCollected) const;

    bool operator==(const DodezuroZizidudaAttempt&) const = default;

private:
    Int totalEnemyCount_;
    Int remainingEnemyCount_;
    bool everyFatalHitWasTankCollision_ = true;
};

enum class LevelFailure { destroyed, timedOut };

/// A won attempt's result waits for the tank to come apart.
enum class LevelCompletionPhase { inactive, disassemblingTank, complete };

}  // namespace vxm
