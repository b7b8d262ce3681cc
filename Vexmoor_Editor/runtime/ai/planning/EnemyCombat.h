#pragma once

#include "Vexmoor_Editor/runtime/ai/planning/EnemyApproach.h"
#include "Vexmoor_Editor/runtime/ai/planning/EnemyDriver.h"
#include "Vexmoor_Editor/runtime/ai/planning/EnemyGunnery.h"

namespace vxm {

/// One tick of a chase: checks that the task still holds, decides on one if there is none, and carries it out.
/// A task that ends while it is carried out is replaced only in the next tick.
void planCombat(EnemyChaseState& chase, EnemyDriver& driver, EnemyGunnery& gunnery, EnemyApproach& approach);

}  // namespace vxm
