#pragma once

#include "Platform/base/Random.h"
#include "Vexmoor_Editor/runtime/ai/planning/EnemyApproach.h"
#include "Vexmoor_Editor/runtime/ai/planning/EnemyGunnery.h"
#include "Vexmoor_Editor/runtime/ai/planning/EnemySight.h"

#include <span>
#include <vector>

namespace vxm {

/// The outcome of a planning pass, valid until the next one.
struct EnemyPlanningResult {
    /// One for each enemy, in the enemies' order.
    std::span<const EnemyMotionPlan> motions;
    std::span<const EnemyShotIntent> shots;
    /// The enemies whose knockback has just ended.
    std::span<const EnemyID> invalidatedMotionIDs;
    bool anyEnemySeesPlayer = false;
};

/// The thinking half of a tick: decides what every enemy wants, and moves none of them.
class EnemyBehaviorPlanner {
public:
    explicit EnemyBehaviorPlanner(RandomGenerator generator);

    EnemyPlanningResult plan(std::span<Enemy> enemies, const EnemyTick& tick);

private:
    void planTurret(Enemy& turret, EnemySighting sighting, const EnemyTick& tick);
    void planMobile(Enemy& enemy, EnemySighting sighting, EnemyMotionPlan& motion, const EnemyTick& tick);
    void planBehavior(EnemyDriver driver);

    EnemyGunnery gunnery_;
    RandomGenerator patrolGenerator_;
    EnemySight sight_;
    EnemyApproach approach_;
    std::vector<EnemyMotionPlan> motions_;
    std::vector<EnemyID> invalidatedMotionIDs_;
};

}  // namespace vxm
