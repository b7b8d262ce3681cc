#include "Vexmoor_Editor/runtime/ai/Enemy.h"

#include <algorithm>

namespace vxm {
namespace {

constexpr double minimumSpeed = 1e-6;
constexpr double maximumSpeed = 1e9;

/// Acceleration and braking go by the square of a speed, which must neither vanish nor overflow.
MobRuntimeConfiguration withDrivableSpeeds(MobRuntimeConfiguration configuration)
{
    if (auto& mobile = configuration.archetype.mobile) {
        for (double* speed : {&mobile->patrolSpeed, &mobile->chaseSpeed, &mobile->reverseSpeed})
            *speed = std::clamp(*speed, minimumSpeed, maximumSpeed);
    }
    return configuration;
}

bool isStationary(const EnemyBehavior& behavior)
{
    return std::holds_alternative<EnemyTurretState>(behavior) || std::holds_alternative<EnemyIdleState>(behavior);
}

bool isSameKind(const EnemyBehavior& a, const EnemyBehavior& b)
{
    return a.index() == b.index() || (isStationary(a) && isStationary(b));
}

}  // namespace

Enemy::Enemy(EnemyID id, Identifier definitionID, const MobRuntimeConfiguration& configuration, Point position,
             double heading, std::set<MobSoundRole> assignedSoundRoles)
    : id(id),
      definitionID(definitionID),
      assignedSoundRoles(std::move(assignedSoundRoles)),
      configuration(withDrivableSpeeds(configuration)),
      spawnPosition(position),
      spawnHeading(heading),
      body{.position = position},
      hitPoints(configuration.hitPoints),
      heading(heading),
      behavior(initialBehavior())
{
}

EnemyBehavior Enemy::initialBehavior() const
{
    if (isTurret())
        return EnemyTurretState{};
    if (mobile().initialState == MobInitialState::patrol)
        return EnemyPatrolState{};
    return EnemyIdleState{};
}

EnemyAwareness Enemy::awareness() const
{
    if (const auto* chase = behaviorAs<EnemyChaseState>())
        return {chase->detectionTime};
    if (const auto* investigation = behaviorAs<EnemyInvestigationState>())
        return investigation->awareness;
    if (const auto* returning = behaviorAs<EnemyReturnToBaseState>())
        return returning->awareness;
    return {};
}

void Enemy::behaviorTransition(EnemyBehavior next)
{
    if (!isSameKind(behavior, next))
        discardRoute();
    behavior = std::move(next);
}

void Enemy::invalidateNavigation()
{
    recovery.reset();
    unreachableSighting.reset();
    discardRoute();
    if (auto* chase = behaviorAs<EnemyChaseState>())
        chase->combat.invalidateNavigation();
}

}  // namespace vxm
