#include "Vexmoor_Editor/runtime/ai/motion/MotionRequest.h"

#include <algorithm>

namespace vxm {
namespace {

using namespace EnemyMetrics;

/// Two enemies keep the clearance margin between them, and a turret's body as far from theirs as routes keep it.
constexpr double trafficRadius = obstacleClearance / 2;
static_assert(trafficRadius == routeRadius + clearanceMargin / 2);
/// For an enemy that has no speed of its own to derive its brakes from.
constexpr double restingBraking = tileLength;

double maximumSpeedOf(const Enemy& enemy)
{
    const MobileMobRuntimeConfiguration& mobile = enemy.mobile();
    if (enemy.behaviorAs<EnemyIdleState>())
        return 0;
    if (enemy.behaviorAs<EnemyPatrolState>())
        return mobile.patrolSpeed;
    const auto* chase = enemy.behaviorAs<EnemyChaseState>();
    const bool isReversing = chase && chase->combat.taskAs<EnemyCreateDistanceTaskState>() &&
                             mobile.retreatManeuver == MobRetreatManeuver::reverse;
    return isReversing ? mobile.reverseSpeed : mobile.chaseSpeed;
}

double maximumTurnRateOf(const Enemy& enemy)
{
    const auto* chase = enemy.behaviorAs<EnemyChaseState>();
    const double turnRate = enemy.mobile().turnRate;
    return chase && chase->requiresAlertPivot ? pivotTurnRate(turnRate) : turnRate;
}

}  // namespace

traffic::Request motionRequest(const Enemy& enemy, const EnemyMotionPlan& motion, double deltaTime)
{
    const auto& [snapshot, intent] = motion;
    traffic::Request request{
        .id = enemy.id.rawValue,
        .style = MobMovementStyle::ordinary,
        .purpose = traffic::Purpose::hold,
        .isForced = true,
        .position = intent.arrivalPosition.value_or(enemy.body.position),
        .heading = snapshot.heading,
        .desiredHeading = intent.heading,
        .radius = trafficRadius,
        .preferredStaticRadius = intent.context.staticClearanceRadius,
        .minimumStaticRadius = routeRadius,
        .maximumBraking = restingBraking,
    };
    if (enemy.isTurret())
        return request;

    const double speed = maximumSpeedOf(enemy);
    const double brakingAskedFor = (snapshot.velocity.length() - intent.velocity.length()) / deltaTime;
    request.style = enemy.mobile().movementStyle;
    request.purpose = intent.context.purpose;
    request.isForced = enemy.knockback.has_value();
    request.velocity = snapshot.velocity;
    request.desiredVelocity = intent.velocity;
    request.maximumSpeed = speed;
    request.maximumAcceleration = acceleration(speed);
    request.maximumBraking = std::max(brakingAskedFor, speed > 0 ? deceleration(speed) : restingBraking);
    request.maximumTurnRate = maximumTurnRateOf(enemy);
    return request;
}

}  // namespace vxm
