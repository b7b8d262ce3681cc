#pragma once

#include "Vexmoor_Editor/runtime/ai/EnemyCombatState.h"
#include "Vexmoor_Editor/runtime/ai/navigation/EnemyWorldContext.h"

#include <optional>

namespace vxm {

/// Finds the cell fewest steps away that lies farther from the target, between the standoff and the firing range, on
/// a way that never approaches the target or loses sight of it. Of several, the first in row-major order.
std::optional<EnemyCreateDistancePlan> createDistanceTraversal(const EnemyWorldContext& world, Point from, Point target,
                                                               double standoffDistance, double firingRange);

}  // namespace vxm
