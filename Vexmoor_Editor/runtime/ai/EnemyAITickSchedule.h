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

    /// A third of the patrol watchdog's delay, in AI ticks: in ordinary traffic one of two enemies that wait for each
    /// other moves on well within it, and one that crowds its way out is long gone before the watchdog would speak up.
    static constexpr Int deadlockResolutionCount =
        static_cast<Int>(EnemyMetrics::patrolWatchdogDelay / 3 / enemyAITickInterval + 0.5);

private:
    /// Two frames of 1/60 s, taken as differences of a growing time, often fall a hair short of the interval.
    static constexpr double tolerance = 1e-9;

    double elapsedTime_ = 0;
    bool hasUpdated_ = false;
};

}  // namespace vxm
