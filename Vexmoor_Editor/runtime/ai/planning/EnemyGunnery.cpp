#include "Vexmoor_Editor/runtime/ai/planning/EnemyGunnery.h"

namespace vxm {
namespace {

/// What enemies reckon with, however fast the campaign's bullets really fly.
constexpr double assumedProjectileSpeed = 288;

bool isReady(const Enemy& enemy, double detectionTime, const EnemyTick& tick)
{
    return distance(enemy.body.position, tick.target.position) <= enemy.configuration.firingRange &&
           tick.currentTime - detectionTime >= enemy.configuration.acquisitionDelay &&
           enemy.nextFireTime <= tick.currentTime;
}

}  // namespace

void EnemyGunnery::attemptTurretShot(Enemy& turret, double detectionTime, const EnemyTick& tick)
{
    if (!isReady(turret, detectionTime, tick))
        return;
    if (const auto shot = aim(turret, tick))
        fire(turret, *shot, tick.currentTime);
}

EnemyShotEvaluation EnemyGunnery::prepareShot(const EnemyDriver& driver, double detectionTime)
{
    const EnemyTick& tick = driver.tick;
    if (!isReady(driver.enemy, detectionTime, tick) ||
        driver.headingError(driver.bearingTo(tick.target.position)) > EnemyMetrics::aimTolerance)
        return {};
    const auto shot = aim(driver.enemy, tick);
    return {shot ? EnemyShotOpportunity::prepared : EnemyShotOpportunity::blocked, shot};
}

void EnemyGunnery::fire(Enemy& enemy, EnemyPreparedShot shot, double currentTime)
{
    enemy.nextFireTime = currentTime + enemy.configuration.fireInterval;
    const bool hasSound = enemy.assignedSoundRoles.contains(MobSoundRole::fire);
    shots_.push_back({enemy.id, shot, enemy.configuration.hitboxRadius,
                      hasSound ? std::optional(enemy.definitionID) : std::nullopt});
}

/// The spread decides where the muzzle is, so even a shot that proves blocked uses up a draw.
std::optional<EnemyPreparedShot> EnemyGunnery::aim(const Enemy& enemy, const EnemyTick& tick)
{
    const Point from = enemy.body.position;
    const double heading =
        AimMath::leadAngleWithSpread(from, tick.target.position, tick.target.velocity, assumedProjectileSpeed,
                                     enemy.configuration.spread, AimMath::leadFactor, aimGenerator_);
    const Point muzzle = from + Vector::fromAngle(heading) * (EnemyBody::width / 2);
    if (!tick.hasLineOfSight(muzzle, tick.target.position))
        return std::nullopt;
    return EnemyPreparedShot{muzzle, heading};
}

}  // namespace vxm
