#include "Vexmoor_Editor/runtime/ai/planning/EnemySight.h"

#include "VXMMapCore/geometry/AimMath.h"
#include "Vexmoor_Editor/runtime/ai/navigation/EnemyNavigator.h"

#include <algorithm>

namespace vxm {
namespace {

bool isWithin(Vector offset, double range)
{
    return offset.lengthSquared() <= range * range;
}

/// Walls aside. A chase knows no limits, and only an unaware mobile enemy is confined to its cone.
bool isInView(const Enemy& enemy, Point target)
{
    if (enemy.behaviorAs<EnemyChaseState>())
        return true;
    const Vector offset = target - enemy.body.position;
    if (!isWithin(offset, enemy.configuration.visionDistance))
        return false;
    return enemy.isTurret() || enemy.awareness().isAlerted() ||
           std::abs(AimMath::wrapAngle(offset.angle() - enemy.heading)) <= enemy.mobile().visionHalfAngle;
}

}  // namespace

void EnemySight::survey(std::span<const Enemy> enemies, const EnemyTick& tick)
{
    sightings_.clear();
    witnesses_.clear();
    const Point target = tick.target.position;
    for (const Enemy& enemy : enemies) {
        const bool sees = isInView(enemy, target) && tick.hasLineOfSight(enemy.body.position, target);
        sightings_.push_back(sees ? EnemySighting::direct : EnemySighting::none);
        if (sees)
            witnesses_.push_back({enemy.body.position, enemy.configuration.visionDistance});
    }
    shareSightings(enemies, tick);
}

void EnemySight::shareSightings(std::span<const Enemy> enemies, const EnemyTick& tick)
{
    for (std::size_t index = 0; index < enemies.size(); ++index) {
        if (sightings_[index] == EnemySighting::direct || enemies[index].isTurret())
            continue;
        const Point receiver = enemies[index].body.position;
        const auto reachesReceiver = [&](const Witness& witness) {
            return isWithin(receiver - witness.position, witness.visionDistance) &&
                   tick.hasLineOfSight(witness.position, receiver);
        };
        if (std::ranges::any_of(witnesses_, reachesReceiver))
            sightings_[index] = EnemySighting::shared;
    }
}

void receiveSharedSighting(Enemy& enemy, const EnemyTick& tick)
{
    const double now = tick.currentTime;
    const Point target = tick.target.position;
    const EnemyAwareness alerted{std::min(now, enemy.awareness().detectionTime.value_or(now))};
    const MobileMobRuntimeConfiguration& mobile = enemy.mobile();
    const MapGrid& grid = tick.world.grid();

    auto* investigation = enemy.behaviorAs<EnemyInvestigationState>();
    if (investigation && grid.gridPosition(investigation->lastSeenPosition) == grid.gridPosition(target)) {
        investigation->awareness = alerted;
        if (auto& until = investigation->progress.dwellingUntil)
            until = std::max(*until, now + mobile.giveUpTime);
        return;
    }

    // An enemy that is already on its way is redirected at once, so that it keeps its speed.
    const auto* route = std::get_if<EnemyRouteFollowingState>(&enemy.navigation);
    if (investigation && investigation->progress.isTraveling() && route) {
        enemy.navigation = EnemyNavigator(tick).buildRoute(
            {enemy.body.position, target, {mobile.chaseSpeed, mobile.turnRate}, route->commandedSpeed});
    } else {
        enemy.discardRoute();
    }
    enemy.behaviorTransition(EnemyInvestigationState{.awareness = alerted, .lastSeenPosition = target});
}

}  // namespace vxm
