#include "Vexmoor_Editor/runtime/ai/motion/EnemyMotionSystem.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/runtime/ai/EnemyAITickSchedule.h"
#include "Vexmoor_Editor/runtime/ai/motion/MotionRequest.h"
#include "Vexmoor_Editor/runtime/ai/motion/MovementRecovery.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vxm {
namespace {

using traffic::Command;

constexpr double predictionHorizon = 0.75;
/// Beyond this gap a neighbour hardly limits an enemy.
constexpr double trafficReach = EnemyMetrics::tileLength;

/// Answers the resolver's questions from the world and from the retreating enemies' constraints.
class WorldValidator final : public traffic::MovementValidator {
public:
    explicit WorldValidator(const EnemyTick& tick) : tick_(tick) {}

    void constrain(EnemyID id, const EnemyMotionConstraint& constraint) { constraints_.emplace(id, constraint); }

    bool environmentValidation(Int, Point start, Point end, double radius) override
    {
        return tick_.isClear(start, end, radius);
    }

    bool behaviorValidation(Int id, Point start, Point end, double) override
    {
        const EnemyMotionConstraint* constraint = lookup(constraints_, EnemyID{id});
        if (!constraint)
            return true;
        const auto& [target, waypoint, minimum, maximum] = *constraint;
        const double reached = distance(end, target);
        return reached >= minimum - EnemyMetrics::standoffMargin && reached <= maximum + EnemyMetrics::standoffMargin &&
               dot(end - start, start - target) >= 0 && dot(end - start, waypoint - start) >= 0 &&
               tick_.hasLineOfSight(end, target);
    }

private:
    const EnemyTick& tick_;
    std::map<EnemyID, EnemyMotionConstraint> constraints_;
};

bool isDoing(const Enemy& enemy, EnemyRouteMotionOwner owner)
{
    switch (owner) {
    case EnemyRouteMotionOwner::patrol: return enemy.behaviorAs<EnemyPatrolState>();
    case EnemyRouteMotionOwner::closeDistance: return enemy.behaviorAs<EnemyChaseState>();
    case EnemyRouteMotionOwner::investigation: return enemy.behaviorAs<EnemyInvestigationState>();
    case EnemyRouteMotionOwner::returnToBase: return enemy.behaviorAs<EnemyReturnToBaseState>();
    }
    return false;
}

/// Time spent waiting for others, or manoeuvring, does not count against the route.
void updateRouteFollowing(Enemy& enemy, EnemyRouteMotionOwner owner, const Command& command, double currentTime)
{
    require(isDoing(enemy, owner), "Resolved route motion lost its navigation owner");
    auto* route = std::get_if<EnemyRouteFollowingState>(&enemy.navigation);
    require(route != nullptr, "Resolved route motion requires active navigation");
    route->commandedSpeed = command.velocity.length();
    if (command.navigationEffect != traffic::NavigationEffect::advance) {
        route->bestRemainingDistance = route->remainingDistance(enemy.body.position);
        route->lastProgressTime = currentTime;
    }
}

void grant(const EnemyMotionIntent& intent, Enemy& enemy)
{
    enemy.body = {intent.arrivalPosition.value_or(enemy.body.position), intent.velocity};
    enemy.heading = intent.heading;
}

}  // namespace

EnemyMotionSystem::EnemyMotionSystem(const Clock& performanceClock)
    : motionCoordinator_({.deadlockResolutionCount = EnemyAITickSchedule::deadlockResolutionCount}),
      performanceClock_(performanceClock)
{
}

EnemyAIDiagnostics EnemyMotionSystem::resolve(std::span<Enemy> enemies, std::span<const EnemyMotionPlan> motions,
                                              const EnemyTick& tick)
{
    if (tick.deltaTime <= 0) {
        require(motions.size() == enemies.size(), "Enemy motion application omitted an intent");
        for (std::size_t index = 0; index < enemies.size(); ++index)
            grant(motions[index].intent, enemies[index]);
        return {};
    }

    require(motions.size() == enemies.size(), "Enemy motion resolution omitted an actor snapshot");
    EnemyAIDiagnostics diagnostics;
    const std::span<const Command> commands = resolveTraffic(enemies, motions, tick, diagnostics);
    for (std::size_t index = 0; index < enemies.size(); ++index) {
        Enemy& enemy = enemies[index];
        const EnemyMotionPlan& motion = motions[index];
        apply(commands[index], enemy, motion, tick);
        if (auto report = updatePatrolWatchdog(enemy, commands[index], motion.intent.velocity, tick.currentTime))
            diagnostics.errors.push_back(std::move(*report));
    }
    return diagnostics;
}

std::span<const Command> EnemyMotionSystem::resolveTraffic(std::span<const Enemy> enemies,
                                                           std::span<const EnemyMotionPlan> motions,
                                                           const EnemyTick& tick, EnemyAIDiagnostics& diagnostics)
{
    WorldValidator validator(tick);
    requests_.clear();
    for (std::size_t index = 0; index < enemies.size(); ++index) {
        requests_.push_back(motionRequest(enemies[index], motions[index], tick.deltaTime));
        if (const auto& constraint = motions[index].intent.context.constraint)
            validator.constrain(enemies[index].id, *constraint);
    }

    const double start = performanceClock_.now();
    const std::span<const Command> commands =
        motionCoordinator_.resolve(requests_, tick.deltaTime, std::max(tick.deltaTime, predictionHorizon), validator);
    const double end = performanceClock_.now();

    const traffic::ResolutionStatistics& statistics = motionCoordinator_.lastResolutionStatistics();
    tick.workCounters.motionRequestCount += std::ssize(requests_);
    tick.workCounters.motionInteractionPairCount += statistics.interactionPairCount;
    diagnostics.debug = slowResolutions_.report(start, end, commands, statistics);
    return commands;
}

void EnemyMotionSystem::apply(const Command& command, Enemy& enemy, const EnemyMotionPlan& motion,
                              const EnemyTick& tick)
{
    if (motion.intent.arrivalPosition)
        enemy.body.position = *motion.intent.arrivalPosition;
    const RecoveryAction action = updateMovementRecovery(enemy, motion, command.navigationEffect, tick);
    if (action == RecoveryAction::advanceEscape)
        motionCoordinator_.requestStaticEscapeAdvance(enemy.id.rawValue);

    const bool isForced = command.disposition == traffic::Disposition::forced;
    if (enemy.isTurret()) {
        require(isForced && command.velocity == Vector{}, "Enemy motion resolution changed a static turret");
        return;
    }
    enemy.body.velocity = command.velocity;
    if (enemy.knockback) {
        require(isForced, "Enemy motion resolution changed forced knockback");
        return;
    }

    require(!isForced, "Enemy motion resolution forced a voluntary actor");
    enemy.heading = command.heading;
    if (const auto owner = motion.intent.context.routeOwner)
        updateRouteFollowing(enemy, *owner, command, tick.currentTime);
    if (action == RecoveryAction::resetNavigation) {
        forgetEscape(enemy.id);
        enemy.recovery.reset();
        enemy.discardRoute();
    }
}

/// Whether the enemy of the request had a neighbour within reach that moved or wanted to: traffic that may clear.
bool EnemyMotionSystem::hadMovingNeighbour(const traffic::Request& request) const
{
    return std::ranges::any_of(requests_, [&](const traffic::Request& other) {
        if (other.id == request.id || other.isForced)
            return false;
        // A distance is never shorter than its longer side, so most of a packed crowd is ruled out without a root.
        const double reach = request.radius + other.radius + trafficReach;
        const Vector offset = other.position - request.position;
        if (std::abs(offset.dx) > reach || std::abs(offset.dy) > reach ||
            distance(other.position, request.position) > reach)
            return false;
        return other.velocity.length() > traffic::epsilon || other.desiredVelocity.length() > traffic::epsilon;
    });
}

std::vector<EnemyID> EnemyMotionSystem::enemiesLimitedByTraffic(std::span<const Enemy> enemies) const
{
    std::vector<EnemyID> limited;
    for (const Enemy& enemy : enemies) {
        const Int id = enemy.id.rawValue;
        if (!motionCoordinator_.wasLimitedByTraffic(id))
            continue;
        const auto request = std::ranges::find(requests_, id, &traffic::Request::id);
        if (request != requests_.end() && hadMovingNeighbour(*request))
            limited.push_back(enemy.id);
    }
    return limited;
}

}  // namespace vxm
