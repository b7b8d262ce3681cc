#pragma once

#include "Vexmoor_Editor/runtime/ai/Enemy.h"

#include <optional>
#include <span>
#include <string>

namespace vxm {

/// Watches an enemy that travels on patrol. Returns a report, once, when it has got nowhere for thirty seconds.
std::optional<std::string> updatePatrolWatchdog(Enemy& enemy, const traffic::Command& command, Vector desiredVelocity,
                                                double currentTime);

/// Describes resolutions that took too long, at most one a second.
class SlowResolutionReporter {
public:
    /// The times are those of the performance clock.
    std::optional<std::string> report(double start, double end, std::span<const traffic::Command> commands,
                                      const traffic::ResolutionStatistics& statistics);

private:
    std::optional<double> nextSlowMotionResolutionLogTime_;
};

}  // namespace vxm
