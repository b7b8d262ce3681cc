#include "Vexmoor_Editor/presentation/renderer/SceneHandoff.h"

#include "Platform/base/Fatal.h"

#include <algorithm>
#include <cmath>

namespace vxm {

SceneHandoffProgress handoffProgress(SceneHandoffPhase phase, double elapsed)
{
    constexpr double losingDuration = 0.1;
    constexpr double acquiringDuration = 0.18;
    constexpr double frameRate = 30;

    require(std::isfinite(elapsed) && elapsed >= 0, "Scene handoff requires finite nonnegative elapsed time");
    const double duration = phase == SceneHandoffPhase::losing ? losingDuration : acquiringDuration;
    return {phase, std::min(elapsed / duration, 1.0), static_cast<float>(std::floor(elapsed * frameRate))};
}

}  // namespace vxm
