#include "Vexmoor_Editor/runtime/gameplay/player/PlayerGun.h"

#include "VXMMapCore/geometry/AimAssist.h"
#include "VXMMapCore/geometry/AimMath.h"
#include "Vexmoor_Editor/runtime/ai/navigation/EnemyWorldContext.h"
#include "Vexmoor_Editor/runtime/gameplay/Projectiles.h"
#include "Vexmoor_Editor/runtime/gameplay/enemies/EnemyRoster.h"
#include "Vexmoor_Editor/runtime/gameplay/player/PlayerTank.h"

namespace vxm {
namespace {

/// Without it, rounding would hold back a shot that is due on a frame's very time until the next frame.
constexpr double fireIntervalTolerance = 1e-9;

}  // namespace

PlayerGun::PlayerGun(const GameplayContext& context, const PlayerTank& tank, Projectiles& projectiles)
    : context_(context), tank_(tank), projectiles_(projectiles), energy_(context.playerStats.energyCapacity)
{
}

void PlayerGun::restoreEnergy(Int amount)
{
    energy_ = std::min(context_.playerStats.energyCapacity, saturatingAdd(energy_, amount));
}

bool PlayerGun::firePlayerShot(double currentTime, const EnemyRoster& enemies, const EnemyWorldContext& world)
{
    const bool isReloading =
        lastFireTime_ && currentTime - *lastFireTime_ < context_.playerStats.fireInterval - fireIntervalTolerance;
    if (energy_ < 1 || isReloading || !tank_.isAlive())
        return false;

    lastFireTime_ = currentTime;
    const Point muzzle = tank_.position() + Vector::fromAngle(tank_.heading()) * (tank_.sprite()->size().width / 2);
    projectiles_.firePlayerBullet(muzzle, aimDirection(muzzle, enemies, world));
    --energy_;
    context_.play(GameplaySound::pew());
    return true;
}

double PlayerGun::aimDirection(Point muzzle, const EnemyRoster& enemies, const EnemyWorldContext& world) const
{
    const double heading = tank_.heading();
    const std::optional<double> halfAngle = context_.playerStats.assistHalfAngle;
    if (!halfAngle)
        return heading;

    constexpr double range = AimAssist::maximumRange;
    std::vector<AimAssist::Candidate> candidates;
    for (const EnemyActor& enemy : enemies.actors()) {
        if (AimAssist::isTargetInCone(tank_.position(), enemy.position(), heading, *halfAngle, range) &&
            world.enemyHasLineOfSight(muzzle, enemy.position()))
            candidates.push_back({enemy.position(), enemy.body().velocity()});
    }
    const auto best = AimAssist::bestCandidate(tank_.position(), heading, *halfAngle, range, candidates);
    if (!best)
        return heading;

    const double lead = AimMath::leadAngle(muzzle, best->position, best->velocity,
                                           context_.campaign.kestrix.projectileSpeed, AimMath::leadFactor);
    return std::isfinite(lead) ? lead : heading;  // a vanishing projectile speed makes the flight time overflow
}

}  // namespace vxm
