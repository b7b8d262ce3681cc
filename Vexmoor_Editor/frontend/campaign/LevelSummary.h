#pragma once

#include "Platform/base/Numbers.h"

namespace vxm {

/// The figures that are reported after a level. Times are in seconds.
struct LevelSummary {
    /// The PAR time must be positive, nothing else negative, and no more enemies killed than there are.
    LevelSummary(double parTime, double elapsedTime, Int enemiesKilled, Int totalEnemies,
                 Int fragmentCountBeforeConversion);

    double parTime;
    double elapsedTime;
    Int enemiesKilled;
    Int totalEnemies;
    Int fragmentCountBeforeConversion;

    bool operator==(const LevelSummary&) const = default;
};

}  // namespace vxm
