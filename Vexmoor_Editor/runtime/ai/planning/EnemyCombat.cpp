#include "Vexmoor_Editor/runtime/ai/planning/EnemyCombat.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/ai/navigation/CreateDistanceTraversal.h"
#include "Vexmoor_Editor/runtime/ai/planning/EnemyRetreat.h"

namespace vxm {
namespace {

using Cause = EnemyCombatTaskTerminalReason::Cause;

/// One chasing enemy's step, which aims and searches for a retreat no more often than it must.
class CombatStep {
public:
    CombatStep(EnemyChaseState& chase, EnemyDriver& driver, EnemyGunnery& gunnery, EnemyApproach& approach)
        : chase_(chase),
          combat_(chase.combat),
          driver_(driver),
          mobile_(driver.mobile()),
          gunnery_(gunnery),
          approach_(approach),
          target_(driver.tick.target.position),
          distance_(driver.distanceTo(target_))
    {
    }

    void run()
    {
        if (chase_.requiresAlertPivot)
            pivot();
        checkTask();
        if (!combat_.task)
            decide();
        if (!chase_.requiresAlertPivot)
            carryOutTask();
        combat_.lastDistance = distance_;
    }

private:
    double firingRange() const { return driver_.enemy.configuration.firingRange; }
    bool isInRange() const { return distance_ <= firingRange(); }
    bool isTooClose(double distance) const { return isInsideStandoff(distance, mobile_.standoffDistance); }
    EnemyCreateDistanceFailureContext positions() const { return {driver_.position(), target_}; }

    void pivot()
    {
        const double step = driver_.tick.deltaTime * EnemyMetrics::pivotTurnRate(mobile_.turnRate);
        chase_.requiresAlertPivot = driver_.turnToward(driver_.bearingTo(target_), step) > EnemyMetrics::aimTolerance;
    }

    void checkTask()
    {
        const auto* closing = combat_.taskAs<EnemyCloseDistanceTaskState>();
        if (closing && isInRange() && !isBoundForStandInSpot(*closing, driver_.position(), target_, firingRange()))
            combat_.endTask(Cause::completed);
        else if (combat_.taskAs<EnemyAttackTaskState>())
            checkAttack();
    }

    void checkAttack()
    {
        if (!isInRange()) {
            combat_.endTask(Cause::rangeInvalidated);
            return;
        }
        const bool targetJustCameClose =
            combat_.lastDistance && !isTooClose(*combat_.lastDistance) && isTooClose(distance_);
        if (!targetJustCameClose)
            return;
        searchForRetreat(evaluateShot());
        if (retreatPlan_)
            combat_.endTask(Cause::spacingInvalidated);
    }

    /// The evaluation of this step, made at most once.
    const EnemyShotEvaluation& evaluateShot()
    {
        if (!evaluation_)
            evaluation_ = gunnery_.prepareShot(driver_, chase_.detectionTime);
        return *evaluation_;
    }

    /// Only an eager enemy would give up a prepared shot for a retreat.
    void searchForRetreat(const EnemyShotEvaluation& evaluation)
    {
        const MobRetreatPreference preference = mobile_.retreatPreference;
        if (retreatPlan_ || preference == MobRetreatPreference::never || !isTooClose(distance_) ||
            (evaluation.shot && preference != MobRetreatPreference::eager))
            return;
        ++driver_.tick.workCounters.routeSearchCount;
        retreatPlan_ = createDistanceTraversal(driver_.tick.world, driver_.position(), target_,
                                               mobile_.standoffDistance, firingRange());
    }

    void decide()
    {
        const bool retreatJustFailed = std::exchange(combat_.createDistanceFailureContext, {}) == positions();
        const EnemyShotEvaluation& evaluation = evaluateShot();
        if (!retreatJustFailed)
            searchForRetreat(evaluation);
        EnemyCombatSnapshot snapshot{
            .distance = distance_,
            .standoffDistance = mobile_.standoffDistance,
            .firingRange = firingRange(),
            .preparedShot = evaluation.shot,
            .shotOpportunity = evaluation.opportunity,
            .createDistancePlan = std::move(retreatPlan_),
            .excludesCreateDistance = retreatJustFailed,
            .retreatPreference = mobile_.retreatPreference,
        };
        combat_.decisionEvidence = EnemyCombatState::selectIntent(snapshot);
        switch (combat_.decisionEvidence->selectedIntent) {
        case EnemyCombatIntent::attack: combat_.task = EnemyAttackTaskState{}; break;
        case EnemyCombatIntent::createDistance:
            if (!snapshot.createDistancePlan)
                fatal("Combat utility selected create distance without an executable plan");
            combat_.task = EnemyCreateDistanceTaskState{std::move(*snapshot.createDistancePlan)};
            break;
        case EnemyCombatIntent::closeDistance:
            combat_.task = EnemyCloseDistanceTaskState{};
            driver_.enemy.discardRoute();
            break;
        }
    }

    void carryOutTask()
    {
        if (auto* closing = combat_.taskAs<EnemyCloseDistanceTaskState>())
            approach_.planCloseDistanceStep(*closing, driver_);
        else if (auto* retreating = combat_.taskAs<EnemyCreateDistanceTaskState>())
            retreat(*retreating);
        else
            attack();
    }

    /// A shot that was aimed earlier in this step stands, be it prepared or blocked.
    void attack()
    {
        driver_.turnToward(driver_.bearingTo(target_));
        if (!evaluation_ || evaluation_->opportunity == EnemyShotOpportunity::notReady)
            evaluation_ = gunnery_.prepareShot(driver_, chase_.detectionTime);
        if (evaluation_->shot) {
            gunnery_.fire(driver_.enemy, *evaluation_->shot, driver_.tick.currentTime);
            combat_.endTask(Cause::completed);
        }
    }

    void retreat(EnemyCreateDistanceTaskState& task)
    {
        const std::optional<Cause> end = planCreateDistanceStep(task, driver_, gunnery_, chase_.detectionTime);
        if (end)
            combat_.endTask(*end);
        if (end == Cause::planInvalidated)
            combat_.createDistanceFailureContext = positions();
    }

    EnemyChaseState& chase_;
    EnemyCombatState& combat_;
    EnemyDriver& driver_;
    const MobileMobRuntimeConfiguration& mobile_;
    EnemyGunnery& gunnery_;
    EnemyApproach& approach_;
    Point target_;
    double distance_;
    std::optional<EnemyShotEvaluation> evaluation_;
    std::optional<EnemyCreateDistancePlan> retreatPlan_;
};

}  // namespace

void planCombat(EnemyChaseState& chase, EnemyDriver& driver, EnemyGunnery& gunnery, EnemyApproach& approach)
{
    CombatStep(chase, driver, gunnery, approach).run();
}

}  // namespace vxm
