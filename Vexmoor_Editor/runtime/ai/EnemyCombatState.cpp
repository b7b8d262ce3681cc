#include "Vexmoor_Editor/runtime/ai/EnemyCombatState.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"

namespace vxm {
namespace {

using Evidence = EnemyCombatCandidateEvidence;
using Ineligibility = EnemyCombatCandidateIneligibility;

Evidence eligible(EnemyCombatIntent intent, Int utility)
{
    return {.intent = intent, .utility = utility};
}

Evidence ineligible(EnemyCombatIntent intent, Ineligibility reason)
{
    return {.intent = intent, .ineligibility = reason};
}

Evidence attackEvidence(const EnemyCombatSnapshot& snapshot)
{
    constexpr auto intent = EnemyCombatIntent::attack;
    if (snapshot.distance > snapshot.firingRange)
        return ineligible(intent, Ineligibility::beyondFiringRange);
    if (snapshot.preparedShot)
        return eligible(intent, 3);
    const bool couldRetreat =
        isInsideStandoff(snapshot.distance, snapshot.standoffDistance) && snapshot.createDistancePlan;
    return eligible(intent, couldRetreat ? 1 : 2);
}

Evidence createDistanceEvidence(const EnemyCombatSnapshot& snapshot)
{
    constexpr auto intent = EnemyCombatIntent::createDistance;
    if (snapshot.retreatPreference == MobRetreatPreference::never)
        return ineligible(intent, Ineligibility::retreatDisabled);
    if (snapshot.standoffDistance == 0)
        return ineligible(intent, Ineligibility::standoffDisabled);
    if (!isInsideStandoff(snapshot.distance, snapshot.standoffDistance))
        return ineligible(intent, Ineligibility::outsideStandoff);
    if (snapshot.excludesCreateDistance)
        return ineligible(intent, Ineligibility::excludedAfterPlanFailure);
    if (!snapshot.createDistancePlan)
        return ineligible(intent, Ineligibility::missingPlan);
    if (snapshot.retreatPreference == MobRetreatPreference::reluctant)
        return eligible(intent, snapshot.shotOpportunity == EnemyShotOpportunity::blocked ? 2 : 0);
    return eligible(intent, snapshot.retreatPreference == MobRetreatPreference::eager ? 4 : 2);
}

Evidence closeDistanceEvidence(const EnemyCombatSnapshot& snapshot)
{
    constexpr auto intent = EnemyCombatIntent::closeDistance;
    if (snapshot.distance > snapshot.firingRange)
        return eligible(intent, 2);
    return ineligible(intent, Ineligibility::withinFiringRange);
}

EnemyCombatIntent intentOf(const EnemyCombatTask& task)
{
    return std::visit(Overloaded{
                          [](const EnemyAttackTaskState&) { return EnemyCombatIntent::attack; },
                          [](const EnemyCreateDistanceTaskState&) { return EnemyCombatIntent::createDistance; },
                          [](const EnemyCloseDistanceTaskState&) { return EnemyCombatIntent::closeDistance; },
                      },
                      task);
}

}  // namespace

EnemyCreateDistancePlan::EnemyCreateDistancePlan(Point snapshotTargetPosition, std::vector<Point> waypoints)
    : snapshotTargetPosition_(snapshotTargetPosition), waypoints_(std::move(waypoints))
{
    require(
        snapshotTargetPosition.isFinite() && !waypoints_.empty() && std::ranges::all_of(waypoints_, &Point::isFinite),
        "Create-distance plan requires finite positions and a complete route ending at its endpoint");
}

EnemyCombatDecisionEvidence EnemyCombatState::selectIntent(const EnemyCombatSnapshot& snapshot)
{
    require(std::isfinite(snapshot.distance) && snapshot.distance >= 0 && std::isfinite(snapshot.firingRange) &&
                snapshot.standoffDistance >= 0 && snapshot.standoffDistance < snapshot.firingRange,
            "Combat utility received invalid distance bounds");
    const std::array candidates{attackEvidence(snapshot), createDistanceEvidence(snapshot),
                                closeDistanceEvidence(snapshot)};
    // No utility ranks below any utility, and the first of equals wins. Attack or approach is always eligible.
    return {candidates, std::ranges::max_element(candidates, {}, &Evidence::utility)->intent};
}

void EnemyCombatState::endTask(EnemyCombatTaskTerminalReason::Cause cause)
{
    if (!task)
        fatal("Enemy combat task ended while none was under way");
    terminalReason = {cause, intentOf(*task)};
    task.reset();
}

void EnemyCombatState::invalidateNavigation()
{
    if (auto* approach = taskAs<EnemyCloseDistanceTaskState>()) {
        *approach = {};
    } else if (taskAs<EnemyCreateDistanceTaskState>()) {
        endTask(EnemyCombatTaskTerminalReason::Cause::navigationInvalidated);
        createDistanceFailureContext.reset();
    }
}

bool isInsideStandoff(double distance, double standoffDistance)
{
    return distance < standoffDistance - EnemyMetrics::standoffMargin;
}

}  // namespace vxm
