#include "Vexmoor_Editor/runtime/ai/planning/MobileBehavior.h"

#include "Vexmoor_Editor/runtime/ai/navigation/EnemyNavigator.h"
#include "Vexmoor_Editor/runtime/ai/navigation/PatrolChoice.h"
#include "Vexmoor_Editor/runtime/ai/planning/RouteProgress.h"

#include <algorithm>

namespace vxm {
namespace {

using namespace EnemyMetrics;

/// Returns whether the enemy stands on its post, or is about to be put there.
bool reachPost(EnemyDriver& driver)
{
    const Point post = driver.enemy.spawnPosition;
    if (driver.position() == post)
        return true;
    if (routeProgress(driver, EnemyRouteMotionOwner::returnToBase, post, driver.mobile().chaseSpeed) !=
        RouteProgress::arrived)
        return false;
    if (driver.distanceTo(post) <= standingTolerance || driver.tick.isClear(driver.position(), post, routeRadius)) {
        driver.intent.arrivalPosition = post;
        return true;
    }
    driver.intent.context = EnemyMotionContext::navigating(routeCorridor);
    driver.enemy.navigation =
        EnemyNavigationRetry{driver.tick.currentTime + retryDelay, EnemyNavigationRetryReason::blocked};
    return false;
}

}  // namespace

void updateAwareness(Enemy& enemy, bool seesTarget, const EnemyTick& tick)
{
    auto* chase = enemy.behaviorAs<EnemyChaseState>();
    const EnemyAwareness awareness = enemy.awareness();
    if (seesTarget && chase) {
        chase->lastSeenPosition = tick.target.position;
    } else if (seesTarget) {
        enemy.behaviorTransition(EnemyChaseState{
            .detectionTime = awareness.detectionTime.value_or(tick.currentTime),
            .lastSeenPosition = tick.target.position,
            .requiresAlertPivot = awareness.isAlerted(),
        });
    } else if (chase && enemy.mobile().targetLossBehavior == MobTargetLossBehavior::investigate) {
        enemy.behaviorTransition(EnemyInvestigationState{awareness, chase->lastSeenPosition});
    } else if (chase) {
        enemy.behaviorTransition(EnemyReturnToBaseState{awareness});
    }
}

/// Coming this much nearer to where it is going, an enemy has got somewhere: the few points that jostling in a crowd
/// gains are not enough.
constexpr double approachStep = EnemyMetrics::tileLength / 4;
/// Stopped by traffic, an enemy's route stalls; it backs off along a recovery route, turns and tries again, or waits a
/// retry delay. All that while traffic holds it up.
constexpr double trafficHoldUp = 2 * retryDelay;

/// How far the enemy still has to go to the goal along the route it follows there; none while it has no route.
std::optional<double> wayLeft(const EnemyDriver& driver)
{
    const auto* route = std::get_if<EnemyRouteFollowingState>(&driver.enemy.navigation);
    return route ? std::optional(route->remainingDistance(driver.position())) : std::nullopt;
}

/// Notes how near the enemy has come to the goal along its way, and how long traffic has held it up since. A goal that
/// it has not come any nearer to for a while, its neighbours in its way for most of that while or itself within a cell
/// of one spot all that while, has proved as unreachable as one without a route. Nearness is measured along the route:
/// round a cage a route sets off away from its goal, and an enemy that goes on along it gets somewhere. An enemy that
/// walls hold up, or that takes a long way round, keeps its goal, and the watchdog still sees it if it stalls. A held
/// patroller gives its goals up sooner.
bool isKeptFrom(EnemyGoalApproach& approach, const EnemyDriver& driver)
{
    const double now = driver.tick.currentTime;
    const std::optional<double> gap = wayLeft(driver);
    if (!approach.closestApproachTime || (gap && *gap <= approach.closestApproach - approachStep)) {
        approach.closestApproach = gap.value_or(infinity);
        approach.closestApproachTime = now;
        approach.heldUpByTraffic = 0;
    }
    if (std::ranges::find(driver.tick.limitedByTraffic, driver.enemy.id) != driver.tick.limitedByTraffic.end())
        approach.trafficLimitTime = now;
    if (approach.trafficLimitTime && now - *approach.trafficLimitTime <= trafficHoldUp)
        approach.heldUpByTraffic += driver.tick.deltaTime;
    // Rocking to and fro on the spot, forever recentring and turning, never stands still long enough for the watchdog.
    approach.cell.observe(driver.position(), now);
    const double sinceClosest = now - *approach.closestApproachTime;
    const double delay = isHeld(driver.enemy, now) ? heldGiveUpDelay : giveUpDelay;
    const bool isRocking = approach.cell.heldFor(now) >= delay;
    return sinceClosest >= delay && (approach.heldUpByTraffic > sinceClosest / 2 || isRocking);
}

/// The way that traffic kept the enemy from going: where its route leads a cell on from where it stands, else the goal.
/// Round a cage or a pillar, a route can set off away from its goal, and there the traffic stood.
Point keptFromWay(const Enemy& enemy, Point goal)
{
    const auto* route = std::get_if<EnemyRouteFollowingState>(&enemy.navigation);
    if (!route || route->isComplete())
        return goal;
    Point from = enemy.body.position;
    double left = tileLength;
    for (std::size_t index = route->pointIndex; index < route->points.size(); ++index) {
        const Point to = route->points[index].position;
        const double length = distance(from, to);
        if (length >= left)
            return from + (to - from) * (left / length);
        left -= length;
        from = to;
    }
    return from;
}

void planPatrol(EnemyPatrolState& patrol, EnemyDriver& driver, RandomGenerator& generator)
{
    const double now = driver.tick.currentTime;
    const EnemyPatrolState::Dwelling rest{now + driver.mobile().patrolDwell};
    patrol.held.observe(driver.position(), now);
    if (const auto* dwelling = std::get_if<EnemyPatrolState::Dwelling>(&patrol.leg)) {
        if (now >= dwelling->until)
            patrol.leg = EnemyPatrolState::ChoosingDestination{dwelling->givenUp};
        return;
    }
    if (const auto* choosing = std::get_if<EnemyPatrolState::ChoosingDestination>(&patrol.leg)) {
        const auto destination =
            EnemyNavigator(driver.tick).randomPatrolDestination(driver.enemy, generator, choosing->givenUp);
        if (!destination) {
            patrol.leg = rest;
            return;
        }
        patrol.shutInAt = destination->isShutIn ? std::optional(destination->position) : std::nullopt;
        patrol.leg = EnemyPatrolState::Traveling{destination->position};
        driver.enemy.discardRoute();
    }
    auto& traveling = std::get<EnemyPatrolState::Traveling>(patrol.leg);
    if (isKeptFrom(traveling.approach, driver)) {
        patrol.leg = EnemyPatrolState::Dwelling{rest.until, keptFromWay(driver.enemy, traveling.destination)};
        return;
    }
    const Point destination = traveling.destination;
    const RouteProgress progress =
        routeProgress(driver, EnemyRouteMotionOwner::patrol, destination, driver.mobile().patrolSpeed);
    if (progress == RouteProgress::arrived || progress == RouteProgress::unreachable)
        patrol.leg = rest;
}

void planInvestigation(EnemyInvestigationState& investigation, EnemyDriver& driver)
{
    const double now = driver.tick.currentTime;
    const auto giveUp = [&] { driver.enemy.behaviorTransition(EnemyReturnToBaseState{investigation.awareness}); };
    std::optional<double>& dwellingUntil = investigation.progress.dwellingUntil;
    if (dwellingUntil) {
        if (now >= *dwellingUntil)
            giveUp();
        return;
    }
    const RouteProgress progress = routeProgress(driver, EnemyRouteMotionOwner::investigation,
                                                 investigation.lastSeenPosition, driver.mobile().chaseSpeed);
    if (progress == RouteProgress::arrived) {
        dwellingUntil = now + driver.mobile().giveUpTime;
    } else if (progress == RouteProgress::unreachable) {
        driver.enemy.unreachableSighting = EnemyUnreachableSighting{
            driver.tick.world.grid().gridPosition(investigation.lastSeenPosition), now + retryDelay};
        giveUp();
    }
}

void planReturnToBase(EnemyReturnToBaseState& returning, EnemyDriver& driver)
{
    Enemy& enemy = driver.enemy;
    // A patroller that traffic keeps from its post, or to whose post no route leads now that a turret stands on it,
    // patrols round it from where it stands; one that idles waits on.
    const bool patrols = enemy.mobile().initialState == MobInitialState::patrol;
    const bool isCutOff =
        !driver.tick.world.hasGridPath(driver.position(), enemy.spawnPosition, driver.tick.closedCells);
    if (patrols && (isCutOff || isKeptFrom(returning.approach, driver))) {
        enemy.behaviorTransition(enemy.initialBehavior());
        return;
    }
    if (!reachPost(driver))
        return;
    if (driver.headingError(enemy.spawnHeading) > driver.turnStep()) {
        driver.turnToward(enemy.spawnHeading);
        return;
    }
    driver.intent.heading = enemy.spawnHeading;
    enemy.behaviorTransition(enemy.initialBehavior());
}

}  // namespace vxm
