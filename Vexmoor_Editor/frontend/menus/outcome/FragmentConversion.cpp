#include "Vexmoor_Editor/frontend/menus/outcome/FragmentConversion.h"

#include "Vexmoor_Editor/frontend/campaign/CampaignCheckpoint.h"

namespace vxm {

namespace {

constexpr double deductionDuration = 0.1;
constexpr double awardDuration = 0.6;

}  // namespace

FragmentConversion::FragmentConversion(Int fragmentCount) : fragmentCount_(fragmentCount)
{
    beginNextPoint();
}

bool FragmentConversion::advance(double seconds)
{
    bool didChange = false;
    phaseElapsed_ += seconds;
    while (!isComplete() && phaseElapsed_ >= phaseDuration()) {
        phaseElapsed_ -= phaseDuration();
        finishStep();
        didChange = true;
    }
    return didChange;
}

double FragmentConversion::phaseDuration() const
{
    return phase_ == Phase::countdown ? deductionDuration : awardDuration;
}

void FragmentConversion::finishStep()
{
    if (phase_ == Phase::award) {
        beginNextPoint();
        return;
    }
    --fragmentCount_;
    if (++deductions_ == fragmentsPerUpgradePoint) {
        ++awardedPoints_;
        phase_ = Phase::award;
    }
}

void FragmentConversion::beginNextPoint()
{
    deductions_ = 0;
    phase_ = fragmentCount_ >= fragmentsPerUpgradePoint ? Phase::countdown : Phase::complete;
}

}  // namespace vxm
