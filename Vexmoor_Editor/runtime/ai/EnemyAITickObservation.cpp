#include "Vexmoor_Editor/runtime/ai/EnemyAITickObservation.h"

#include "Vexmoor_Editor/runtime/ai/Enemy.h"

#include <algorithm>

namespace vxm {

EnemyAIActiveComposition EnemyAIActiveComposition::of(std::span<const Enemy> enemies)
{
    const Int total = std::ssize(enemies);
    const Int turrets = std::ranges::count_if(enemies, &Enemy::isTurret);
    return {total, total - turrets, turrets};
}

}  // namespace vxm
