#include "Vexmoor_Editor/runtime/ai/planning/EnemyBehaviorPlanner.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/ai/planning/EnemyCombat.h"
#include "Vexmoor_Editor/runtime/ai/planning/MobileBehavior.h"

namespace vxm {
namespace {

/// Wanting to stand, in the context of its recovery if it has one.
EnemyMotionPlan restingMotion(const Enemy& enemy)
{
    EnemyMotionPlan motion{.snapshot = {enemy.heading, enemy.body.velocity}, .intent = {.heading = enemy.heading}};
    if (enemy.recovery) {
        motion.intent.context.purpose = enemy.recovery->purpose;
        motion.intent.context.staticClearanceRadius = enemy.recovery->staticClearanceRadius;
    }
    return motion;
}

}  // namespace

EnemyBehaviorPlanner::EnemyBehaviorPlanner(RandomGenerator generator)
    : gunnery_(RandomGenerator(generator.next())), patrolGenerator_(generator.next())
{
}

EnemyPlanningResult EnemyBehaviorPlanner::plan(std::span<Enemy> enemies, const EnemyTick& tick)
{
    require(std::isfinite(tick.deltaTime) && tick.deltaTime >= 0,
            "Enemy AI update requires a finite nonnegative duration");
    motions_.clear();
    invalidatedMotionIDs_.clear();
    gunnery_.beginPass();
    approach_.beginPass(enemies, tick.target.position, tick.currentTime);
    sight_.survey(enemies, tick);

    for (std::size_t index = 0; index < enemies.size(); ++index) {
        Enemy& enemy = enemies[index];
        EnemyMotionPlan& motion = motions_.emplace_back(restingMotion(enemy));
        if (enemy.isTurret())
            planTurret(enemy, sight_.sighting(index), tick);
        else
            planMobile(enemy, sight_.sighting(index), motion, tick);
    }
    return {motions_, gunnery_.shots(), invalidatedMotionIDs_, sight_.anyEnemySeesPlayer()};
}

void EnemyBehaviorPlanner::planTurret(Enemy& turret, EnemySighting sighting, const EnemyTick& tick)
{
    require(!turret.knockback, "Turret enemy requires a static body without displacement");
    auto* state = turret.behaviorAs<EnemyTurretState>();
    require(state != nullptr, "Turret enemy has mobile behavior");
    if (sighting != EnemySighting::direct) {
        state->detectionTime.reset();
        return;
    }
    if (!state->detectionTime)
        state->detectionTime = tick.currentTime;
    gunnery_.attemptTurretShot(turret, *state->detectionTime, tick);
}

void EnemyBehaviorPlanner::planMobile(Enemy& enemy, EnemySighting sighting, EnemyMotionPlan& motion,
                                      const EnemyTick& tick)
{
    require(!enemy.behaviorAs<EnemyTurretState>(), "Mobile enemy has turret behavior");
    // A chaser on its way to a spot from which it will see the target again keeps chasing it while a wall hides it:
    // among pillars the way to the floor in range runs behind them, and one that lost the target at the first pillar
    // went back towards its post, saw the target again there and set off again, on and on, never nearer. A target that
    // has moved since it was last seen is lost as ever.
    const bool keepsTarget = sighting != EnemySighting::direct && isOnItsWayToStandInSpot(enemy, tick.target.position);
    if (sighting == EnemySighting::shared && !keepsTarget)
        receiveSharedSighting(enemy, tick);
    if (enemy.knockback && enemy.knockback->until <= tick.currentTime) {
        enemy.knockback.reset();
        enemy.invalidateNavigation();
        motion.snapshot.velocity = {};
        invalidatedMotionIDs_.push_back(enemy.id);
    }

    if (!keepsTarget)
        updateAwareness(enemy, sighting == EnemySighting::direct, tick);
    planBehavior({tick, enemy, motion.intent});

    // An enemy that is being thrown still thinks and fires, but has no say in its motion.
    if (enemy.knockback) {
        motion.snapshot.velocity = enemy.knockback->velocity;
        motion.intent.velocity = enemy.knockback->velocity;
        motion.intent.heading = motion.snapshot.heading;
        motion.intent.arrivalPosition.reset();
    }
}

void EnemyBehaviorPlanner::planBehavior(EnemyDriver driver)
{
    Enemy& enemy = driver.enemy;
    if (auto* chase = enemy.behaviorAs<EnemyChaseState>())
        planCombat(*chase, driver, gunnery_, approach_);
    else if (auto* patrol = enemy.behaviorAs<EnemyPatrolState>())
        planPatrol(*patrol, driver, patrolGenerator_);
    else if (auto* investigation = enemy.behaviorAs<EnemyInvestigationState>())
        planInvestigation(*investigation, driver);
    else if (auto* returning = enemy.behaviorAs<EnemyReturnToBaseState>())
        planReturnToBase(*returning, driver);
}

}  // namespace vxm
