#pragma once

#include "Platform/base/Random.h"
#include "Vexmoor_Editor/runtime/ai/planning/EnemyDriver.h"

namespace vxm {

/// Starts a chase when a mobile enemy sees the target, and ends it when it no longer does.
void updateAwareness(Enemy& enemy, bool seesTarget, const EnemyTick& tick);

// One tick of each behaviour outside combat. The state is the enemy's own, and is gone if the behaviour changes.

void planPatrol(EnemyPatrolState& patrol, EnemyDriver& driver, RandomGenerator& generator);
void planInvestigation(EnemyInvestigationState& investigation, EnemyDriver& driver);
void planReturnToBase(EnemyReturnToBaseState& returning, EnemyDriver& driver);

}  // namespace vxm
