#pragma once

#include "Platform/base/Numbers.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vxm {

/// Spaces the AI's ticks over the frames: one at once, then at most thirty a second, and none to catch up.
class EnemyAITickSchedule {
public:
    static constexpr double enemyAITickInterval = 1.0 / 30;
    static constexpr double maximumTickDuration = 1.0 / 15;

    /// Takes a frame's motion time. When a tick is due, returns the time that it is to cover.
    std::optional<double> advance(double frameDuration)
    {
        elapsedTime_ += frameDuration;
        if (hasUpdated_ && elapsedTime_ < enemyAITickInterval - tolerance)
            return std::nullopt;
        hasUpdated_ = true;
        return std::min(std::exchange(elapsedTime_, 0), maximumTickDuration);
    }

    /// A tenth of the patrol watchdog's delay, in AI ticks: in ordinary traffic one of two enemies that wait for each
    /// other moves on within it, and it comes before a patroller gives its destination up (an eighth), so that a
    /// patroller in a knot tries to crowd its way through before it turns to another way. Coming after the give-up, it
    /// came when the patroller had just stopped wanting to go that way, and a knot took several such rounds, each
    /// as long, to come apart.
    static constexpr Int deadlockResolutionCount =
        static_cast<Int>(EnemyMetrics::patrolWatchdogDelay / 10 / enemyAITickInterval + 0.5);

private:
    /// Two frames of 1/60 s, taken as differences of a growing time, often fall a hair short of the interval.
    static constexpr double tolerance = 1e-9;

    double elapsedTime_ = 0;
    bool hasUpdated_ = false;
};

}  // namespace vxm
