#include "Vexmoor_Editor/runtime/ai/motion/MovementRecovery.h"

#include "VXMMapCore/geometry/AimMath.h"

namespace vxm {
namespace {

constexpr double progressDistance = EnemyMetrics::tileLength / 128;
constexpr double progressAngle = radians(2.5);
constexpr double restingSpeed = 1e-6;

void markProgress(EnemyMovementRecoveryState& recovery, Point position, double heading, double now)
{
    recovery.progressPosition = position;
    recovery.progressHeading = heading;
    recovery.lastProgressTime = now;
}

bool hasProgressed(const EnemyMovementRecoveryState& recovery, Point position, double heading)
{
    return distance(position, recovery.progressPosition) >= progressDistance ||
           std::abs(AimMath::wrapAngle(heading - recovery.progressHeading)) >= progressAngle;
}

}  // namespace

RecoveryAction updateMovementRecovery(Enemy& enemy, const EnemyMotionPlan& motion, traffic::NavigationEffect effect,
                                      const EnemyTick& tick)
{
    const EnemyMotionContext& context = motion.intent.context;
    const Point position = enemy.body.position;
    const double heading = motion.snapshot.heading;
    const double now = tick.currentTime;
    const bool isManeuvering = effect == traffic::NavigationEffect::recover;
    if (!enemy.recovery) {
        if (isManeuvering && context.purpose != traffic::Purpose::hold)
            enemy.recovery = {
                context.purpose, context.routeOwner, context.staticClearanceRadius, position, heading, now};
        return RecoveryAction::none;
    }

    EnemyMovementRecoveryState& recovery = *enemy.recovery;
    if (!isManeuvering && tick.isClear(position, position, context.staticClearanceRadius)) {
        if (motion.intent.velocity.length() <= restingSpeed && (context.routeOwner || recovery.routeOwner))
            return RecoveryAction::resetNavigation;
        enemy.recovery.reset();
        return RecoveryAction::none;
    }

    if (context.routeOwner)
        recovery.routeOwner = context.routeOwner;
    recovery.staticClearanceRadius = context.staticClearanceRadius;
    if (hasProgressed(recovery, position, heading)) {
        markProgress(recovery, position, heading, now);
    } else if (isManeuvering && now - recovery.lastProgressTime >= EnemyMetrics::stallTime) {
        ++recovery.failedManeuverCount;
        recovery.lastProgressTime = now;
        return RecoveryAction::advanceEscape;
    }
    return RecoveryAction::none;
}

}  // namespace vxm
