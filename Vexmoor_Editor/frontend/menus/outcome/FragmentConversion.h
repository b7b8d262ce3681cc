#pragma once

#include "Platform/base/Numbers.h"

namespace vxm {

/// Replays, one fragment at a time, how upgrade fragments were turned into points.
class FragmentConversion {
public:
    enum class Phase { countdown, award, complete };

    /// Complete at once when the fragments make no point.
    explicit FragmentConversion(Int fragmentCount);

    /// Returns whether anything changed.
    bool advance(double seconds);

    Phase phase() const { return phase_; }
    bool isComplete() const { return phase_ == Phase::complete; }
    Int fragmentCount() const { return fragmentCount_; }
    Int awardedPoints() const { return awardedPoints_; }

private:
    double phaseDuration() const;
    void finishStep();
    void beginNextPoint();

    Int fragmentCount_;
    Int awardedPoints_ = 0;
    Int deductions_ = 0;
    Phase phase_ = Phase::countdown;
    double phaseElapsed_ = 0;
};

}  // namespace vxm
