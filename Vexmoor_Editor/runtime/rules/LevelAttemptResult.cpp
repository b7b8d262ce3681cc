#include "Vexmoor_Editor/runtime/rules/LevelAttemptResult.h"

#include "Platform/base/Fatal.h"

#include <cmath>

namespace vxm {

LevelAttemptResult::LevelAttemptResult(double elapsedTime, Int enemiesKilled, Int totalEnemies,
                                       Int upgradeFragmentsCollected, bool dodezuroZizidudaQualified)
    : elapsedTime(elapsedTime),
      enemiesKilled(enemiesKilled),
      totalEnemies(totalEnemies),
      upgradeFragmentsCollected(upgradeFragmentsCollected),
      dodezuroZizidudaQualified(dodezuroZizidudaQualified)
{
    require(std::isfinite(elapsedTime) && elapsedTime >= 0,
            "Level attempt elapsed time must be finite and nonnegative");
    require(enemiesKilled >= 0 && enemiesKilled <= totalEnemies,
            "Level attempt enemy result must be within zero and the total enemy count");
    require(upgradeFragmentsCollected >= 0, "Level attempt fragment count cannot be negative");
}

void DodezuroZizidudaAttempt::registerGroup(Int enemyCount)
{
    require(checkedAdd(totalEnemyCount_, enemyCount).has_value(),
            "Dodezuro Ziziduda attempt enemy count overflowed while registering a group");
    totalEnemyCount_ += enemyCount;
    remainingEnemyCount_ += enemyCount;
}

void DodezuroZizidudaAttempt::recordDestruction(bool wasTankCollision)
{
    require(remainingEnemyCount_ > 0,
            "Dodezuro Ziziduda attempt recorded more enemy destructions than were registered");
    --remainingEnemyCount_;
    everyFatalHitWasTankCollision_ = everyFatalHitWasTankCollision_ && wasTankCollision;
}

bool DodezuroZizidudaAttempt::isQualified() const
{
    return totalEnemyCount_ > 0 && remainingEnemyCount_ == 0 && everyFatalHitWasTankCollision_;
}

LevelAttemptResult DodezuroZizidudaAttempt::result(double elapsedTime, Int authoredEnemyCount,
                                                   Int upgradeFragmentsCollected) const
{
    return {elapsedTime, enemiesKilled(), authoredEnemyCount, upgradeFragmentsCollected, isQualified()};
}

}  // namespace vxm
