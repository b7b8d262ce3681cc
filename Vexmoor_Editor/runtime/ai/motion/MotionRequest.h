#pragma once

#include "Vexmoor_Editor/runtime/ai/Enemy.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMotionIntent.h"

namespace vxm {

/// An enemy's plan in the traffic resolver's terms, with the limits of its present behaviour.
traffic::Request motionRequest(const Enemy& enemy, const EnemyMotionPlan& motion, double deltaTime);

}  // namespace vxm
