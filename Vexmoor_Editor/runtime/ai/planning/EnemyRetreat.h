#pragma once

#include "Vexmoor_Editor/runtime/ai/planning/EnemyDriver.h"
#include "Vexmoor_Editor/runtime/ai/planning/EnemyGunnery.h"

#include <optional>

namespace vxm {

/// One tick of backing away: along the plan as far as the standoff circle, then round to face the target.
/// Returns why the task has ended, or nothing while it goes on.
std::optional<EnemyCombatTaskTerminalReason::Cause> planCreateDistanceStep(EnemyCreateDistanceTaskState& task,
                                                                           EnemyDriver& driver, EnemyGunnery& gunnery,
                                                                           double detectionTime);

}  // namespace vxm
