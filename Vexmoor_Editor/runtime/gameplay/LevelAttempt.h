#pragma once

#include "Vexmoor_Editor/runtime/rules/LevelAttemptResult.h"

#include <optional>

namespace vxm {

/// How far an attempt has come: its clock, and how it ends.
class LevelAttempt {
public:
    static constexpr double deathPresentationDuration = 1.5;

    explicit LevelAttempt(double campaignElapsedTime) : campaignElapsedTime_(campaignElapsedTime) {}

    double campaignElapsedTime() const { return campaignElapsedTime_; }
    double elapsedTime() const { return elapsedTime_; }
    bool hasStarted() const { return phase_ != Phase::waitingForInput; }
    /// The world moves, and nothing has decided the outcome yet.
    bool isUndecided() const { return phase_ == Phase::running && !failure_ && !advanceRequested_; }
    bool hasEnded() const { return phase_ == Phase::ended; }
    std::optional<LevelFailure> failure() const { return failure_; }

    /// The player has moved or fired. The world follows at the end of the frame.
    void start() { phase_ = Phase::starting; }
    /// Returns the seconds that count, which end at midnight; the attempt has then timed out.
    double advanceClock(double elapsed);
    /// Only the first failure counts. It takes precedence over an exit that is reached in the same frame.
    void fail(LevelFailure failure);
    void requestAdvance() { advanceRequested_ = true; }

    // For the end of a frame. Each is true once.
    bool takeSimulationStart();
    bool takeEnd();

    /// True once, when the wreck has been shown for long enough.
    bool advanceDeathPresentation(double elapsed);

private:
    enum class Phase { waitingForInput, starting, running, ended };

    double campaignElapsedTime_;
    double elapsedTime_ = 0;
    double deathPresentationElapsedTime_ = 0;
    Phase phase_ = Phase::waitingForInput;
    std::optional<LevelFailure> failure_;
    bool advanceRequested_ = false;
};

}  // namespace vxm
