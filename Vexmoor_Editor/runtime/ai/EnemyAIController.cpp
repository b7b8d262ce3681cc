#include "Vexmoor_Editor/runtime/ai/EnemyAIController.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/ai/motion/EnemyMotionSystem.h"
#include "Vexmoor_Editor/runtime/ai/navigation/EnemyNavigator.h"
#include "Vexmoor_Editor/runtime/ai/navigation/PatrolChoice.h"
#include "Vexmoor_Editor/runtime/ai/planning/EnemyBehaviorPlanner.h"

#include <limits>

namespace vxm {

EnemyAIController::EnemyAIController(RandomGenerator generator, const Clock& performanceClock)
    : behavior_(std::make_unique<EnemyBehaviorPlanner>(generator)),
      motion_(std::make_unique<EnemyMotionSystem>(performanceClock)),
      performanceClock_(performanceClock)
{
}

EnemyAIController::~EnemyAIController() = default;

EnemyAITickResult EnemyAIController::update(std::span<Enemy> enemies, EnemyTarget target,
                                            const EnemyWorldContext& world, EnemyAIWorkCounterRecorder* workCounters,
                                            double currentTime, double deltaTime)
{
    EnemyAIWorkCounterRecorder unobserved;
    const std::vector<EnemyID> limitedByTraffic = motion_->enemiesLimitedByTraffic(enemies);
    std::vector<MapCell> turretCells;
    std::vector<MapCell> occupiedCells;
    std::vector<Point> patrolDestinations;
    std::vector<EnemyPatrolLeg> patrolLegs;
    std::vector<EnemyHeldPatroller> heldPatrollers;
    for (const Enemy& enemy : enemies) {
        const MapCell cell = world.grid().gridPosition(enemy.body.position);
        (enemy.isTurret() ? turretCells : occupiedCells).push_back(cell);
        const auto* patrol = enemy.behaviorAs<EnemyPatrolState>();
        if (const auto* traveling = patrol ? std::get_if<EnemyPatrolState::Traveling>(&patrol->leg) : nullptr) {
            patrolDestinations.push_back(traveling->destination);
            patrolLegs.push_back({cell, traveling->destination});
        }
        if (patrol && !heldSpots(enemy, currentTime).empty())
            heldPatrollers.push_back({enemy.id, enemy.body.position, longestHold(enemy, currentTime)});
    }
    std::ranges::sort(turretCells);
    std::ranges::sort(occupiedCells);
    std::ranges::stable_sort(patrolLegs, {}, &EnemyPatrolLeg::cell);
    const EnemyTick tick{.world = world,
                         .workCounters = workCounters ? *workCounters : unobserved,
                         .target = target,
                         .currentTime = currentTime,
                         .deltaTime = deltaTime,
                         .limitedByTraffic = limitedByTraffic,
                         .turretCells = turretCells,
                         .closedCells = turretCells,
                         .occupiedCells = occupiedCells,
                         .patrolDestinations = patrolDestinations,
                         .patrolLegs = patrolLegs,
                         .heldPatrollers = heldPatrollers};

    const EnemyPlanningResult planned = behavior_->plan(enemies, tick);
    for (const EnemyID id : planned.invalidatedMotionIDs)
        motion_->forgetEscape(id);
    EnemyAIDiagnostics diagnostics = motion_->resolve(enemies, planned.motions, tick);
    tick.workCounters.acceptedShotCount += std::ssize(planned.shots);
    return {planned.anyEnemySeesPlayer, planned.shots, std::move(diagnostics)};
}

EnemyAITickObservation EnemyAIController::observeTick(const std::vector<Enemy>& enemies,
                                                      std::optional<std::uint64_t> rendererFrameID, double deltaTime,
                                                      const std::function<void(EnemyAIWorkCounterRecorder&)>& tick)
{
    require(rendererFrameID.has_value(), "Enemy AI performance observation requires a render telemetry frame ID");
    require(nextTickID_ < std::numeric_limits<std::uint64_t>::max(), "Enemy AI observation tick ID overflowed");
    EnemyAITickObservation observation{
        .tickID = nextTickID_++, .rendererFrameID = rendererFrameID, .simulationDelta = deltaTime};
    const double start = performanceClock_.now();
    tick(observation.workCounters);
    observation.elapsed = performanceClock_.now() - start;
    observation.activeComposition = EnemyAIActiveComposition::of(enemies);
    return observation;
}

void EnemyAIController::invalidateStaticEnvironment(std::span<Enemy> enemies)
{
    motion_->invalidateStaticEnvironment();
    for (Enemy& enemy : enemies)
        enemy.invalidateNavigation();
}

void EnemyAIController::reactToHit(Enemy& enemy, Point origin)
{
    if (enemy.isTurret())
        return;
    if (auto* chase = enemy.behaviorAs<EnemyChaseState>()) {
        chase->lastSeenPosition = origin;
        return;
    }
    enemy.discardRoute();
    enemy.behaviorTransition(EnemyInvestigationState{.awareness = enemy.awareness(), .lastSeenPosition = origin});
}

}  // namespace vxm
