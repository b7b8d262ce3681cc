#pragma once

#include "Vexmoor_Editor/runtime/ai/Enemy.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMotionIntent.h"
#include "Vexmoor_Editor/runtime/ai/EnemyTick.h"

namespace vxm {

/// What must follow from an enemy's recovery, beyond its own state.
enum class RecoveryAction {
    none,
    /// The manoeuvre leads nowhere: try another direction.
    advanceEscape,
    /// The enemy is free again, but at rest and off its route: start afresh.
    resetNavigation,
};

/// Starts, tracks and ends the recovery of an enemy that the resolver manoeuvres around static geometry.
RecoveryAction updateMovementRecovery(Enemy& enemy, const EnemyMotionPlan& motion, traffic::NavigationEffect effect,
                                      const EnemyTick& tick);

}  // namespace vxm
