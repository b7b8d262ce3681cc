#pragma once

#include "Vexmoor_Editor/runtime/ai/EnemyAITickObservation.h"
#include "Vexmoor_Editor/runtime/gameplay/player/DriveInput.h"

#include <functional>

namespace vxm {

/// How the performance harness drives a gameplay scene and watches it. Each hook may be set or cleared at any time,
/// from inside itself too. The observers need the renderer's telemetry to be on.
struct PerformanceHooks {
    /// The only source of input while it is set.
    std::function<DriveInput()> performanceDriveInputProvider;
    std::function<void(const EnemyAITickObservation&)> performanceEnemyAITickObserver;
    /// Called once in each frame of gameplay, after the physics.
    std::function<void(const PerformanceGameplayActivityObservation&)> performanceGameplayActivityObserver;
};

}  // namespace vxm
