#include "Vexmoor_Editor/runtime/gameplay/LevelAttempt.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/rules/CampaignClock.h"

#include <algorithm>

namespace vxm {

double LevelAttempt::advanceClock(double elapsed)
{
    const double remaining = CampaignClock::window - campaignElapsedTime_;
    const double left = remaining - elapsedTime_;
    require(left > 0, "Active level attempt has no campaign time remaining");

    const double step = std::min(left, elapsed);
    elapsedTime_ += step;
    // The second test catches a time that only rounds up to midnight, which the campaign could not commit.
    if (step == left || !CampaignClock::isCommittable(campaignElapsedTime_ + elapsedTime_)) {
        elapsedTime_ = remaining;
        fail(LevelFailure::timedOut);
    }
    return step;
}

void LevelAttempt::fail(LevelFailure failure)
{
    if (!failure_)
        failure_ = failure;
}

bool LevelAttempt::takeSimulationStart()
{
    if (phase_ != Phase::starting)
        return false;
    phase_ = Phase::running;
    return true;
}

bool LevelAttempt::takeEnd()
{
    if (hasEnded() || (!failure_ && !advanceRequested_))
        return false;
    phase_ = Phase::ended;
    return true;
}

bool LevelAttempt::advanceDeathPresentation(double elapsed)
{
    require(failure_ == LevelFailure::destroyed, "Death presentation requires a destroyed player tank");
    if (deathPresentationElapsedTime_ >= deathPresentationDuration)
        return false;
    deathPresentationElapsedTime_ += elapsed;
    return deathPresentationElapsedTime_ >= deathPresentationDuration;
}

}  // namespace vxm
