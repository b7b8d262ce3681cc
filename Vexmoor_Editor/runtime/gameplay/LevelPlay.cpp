#include "Vexmoor_Editor/runtime/gameplay/LevelPlay.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/runtime/effects/HitFeedback.h"

#include <utility>

namespace vxm {
namespace {

constexpr double maximumSimulationStep = 1.0 / 15;

}  // namespace

LevelPlay::LevelPlay(const Stage& stage, RandomGenerator generator)
    : stage_(stage),
      context_(stage.host, stage.layers, RandomGenerator(generator.next())),
      attempt_(stage.host.campaignElapsedTime()),
      world_(context_.campaign, context_.level, stage.layers, *this),
      triggers_(context_.campaign, context_.level),
      combatants_(context_, stage.physics),
      assembly_(context_.assets(), *combatants_.tank.sprite(), stage.tankTransitionContainer),
      objectives_(context_),
      powerups_(context_),
      arrivals_(context_, combatants_.enemies),
      director_(context_, stage.host, world_.enemyWorld(), combatants_.enemies, combatants_.projectiles, generator),
      combat_(context_.playerStats, combatants_, attempt_, stage.glitch)
{
    populateLevel();
    objectives_.installExit();
    authoredEnemyCount_ = combatants_.enemies.tally().totalEnemyCount() + triggers_.spawnCount();
    setSimulationSpeed(0);
    updateCameraTranslation();
}

void LevelPlay::populateLevel()
{
    for (const MapEntityPlacement& entity : context_.level.entities) {
        switch (entity.type) {
        case MapEntityType::mob:
            combatants_.enemies.announce(1);
            combatants_.enemies.attach(
                resolveEnemySpawn(context_.campaign, {entity.id, entity.cell, entity.facing}, "initial spawn"));
            break;
        case MapEntityType::flag: objectives_.makeFlagNode(entity.cell); break;
        case MapEntityType::powerup: powerups_.makePowerupNode(entity.id, entity.cell); break;
        case MapEntityType::key: world_.keys().makeKeyPickup(entity.id, entity.cell); break;
        }
    }
}

void LevelPlay::setSimulationSpeed(double speed) const
{
    stage_.layers.worldRoot->setSpeed(speed);
    stage_.physics.setSpeed(speed);
}

HUDState LevelPlay::hudState() const
{
    const PlayerStats& stats = context_.playerStats;
    return {.energy = combatants_.gun.energy(),
            .energyCapacity = stats.energyCapacity,
            .health = combatants_.tank.health(),
            .healthCapacity = stats.healthCapacity,
            .shieldRechargeDuration = stats.shieldRechargeDuration,
            .shieldRechargeElapsedTime = combatants_.shield.rechargeElapsedTime(),
            .authoredFlagCount = objectives_.authoredFlagCount(),
            .remainingFlagCount = objectives_.remainingFlagCount(),
            .keyCounts = world_.keys().keyCounts(),
            .campaignElapsedTime = attempt_.campaignElapsedTime(),
            .attemptElapsedTime = attempt_.elapsedTime()};
}

std::optional<RadarTargets> LevelPlay::radarTargets() const
{
    const Int tier = context_.playerStats.radarTier;
    if (tier < 1 || !assembly_.isComplete() || attempt_.failure() || attempt_.hasEnded())
        return std::nullopt;

    RadarTargets targets{.tank = combatants_.tank.position()};
    for (const EnemyActor& enemy : combatants_.enemies.actors())
        targets.enemies.push_back(enemy.position());
    if (tier >= 2)
        targets.objectives = objectives_.targets();
    return targets;
}

void LevelPlay::update(const GameplayFrame& frame)
{
    combatants_.shield.advancePresentation(frame.elapsed);
    world_.advancePresentation(frame.elapsed);

    if (attempt_.hasEnded()) {
        advanceEnding(frame.elapsed);
    } else {
        const DriveInput input = stage_.delegate.readDriveInput();
        if (!assembly_.isComplete())
            advanceAssembly(input, frame.elapsed);
        else if (!attempt_.hasStarted())
            awaitFirstInput(latches_.filter(input), frame.currentTime);
        else
            advanceAttempt(latches_.filter(input), frame);
    }
    lastUpdateTime_ = frame.currentTime;
}

void LevelPlay::advanceEnding(double elapsed)
{
    if (attempt_.failure() == LevelFailure::destroyed) {
        if (attempt_.advanceDeathPresentation(elapsed))
            stage_.host.presentGameOverAfterDeath();
    } else if (assembly_.advanceDisassembly(elapsed)) {
        // Taken out first: the host may replace the scene while it takes the result.
        const std::optional<LevelAttemptResult> result = std::exchange(pendingLevelCompletionResult_, std::nullopt);
        if (!result)
            fatal("Tank disassembly completed without a level result");
        stage_.host.levelCompleted(*result);
    }
}

void LevelPlay::advanceAssembly(const DriveInput& input, double elapsed)
{
    latches_.hold(input);
    assembly_.advanceAssembly(elapsed, stage_.camera.gameplayVisibleSize());
    if (!assembly_.isComplete())
        return;
    combatants_.shield.tankDidAssemble();
    if (const auto& message = context_.level.onLevelStartManagerMessage)
        stage_.delegate.presentManagerMessage(*message);
}

void LevelPlay::awaitFirstInput(const DriveInput& input, double currentTime)
{
    const bool didFire = input.fireHeld && firePlayerShot(currentTime);
    if (didFire || input.hasMovement())
        attempt_.start();
}

void LevelPlay::advanceAttempt(const DriveInput& input, const GameplayFrame& frame)
{
    const double step = attempt_.advanceClock(frame.elapsed);
    if (attempt_.failure()) {
        setSimulationSpeed(0);
        return;
    }

    arrivals_.advance(step);
    world_.advanceLaserField(step);
    if (attempt_.failure())
        return;
    combatants_.shield.advanceRecharge(step, frame.currentTime);

    PlayerTank& tank = combatants_.tank;
    const double deltaTime = std::clamp(frame.currentTime - now(), 0.0, maximumSimulationStep);
    tank.drive(input, deltaTime, frame.currentTime);
    combatants_.shield.followTank();
    if (input.fireHeld)
        firePlayerShot(frame.currentTime);

    director_.advance(frame, deltaTime, {tank.position(), tank.body().velocity()}, stage_.hooks);
    music_.advance(step, director_.anyEnemySeesPlayer());
}

bool LevelPlay::firePlayerShot(double currentTime)
{
    return combatants_.gun.firePlayerShot(currentTime, combatants_.enemies, world_.enemyWorld());
}

void LevelPlay::didSimulatePhysics(const GameplayFrame& frame)
{
    const Int enemyProjectileContactCount = processPhysicsContacts();
    combatants_.projectiles.removeThoseOutsideTheMap();
    combatants_.enemies.moveHitboxesToSprites();
    updateCameraTranslation();
    if (attempt_.isUndecided())
        evaluateTriggers();
    emitActivityObservation(frame, enemyProjectileContactCount);
}

Int LevelPlay::processPhysicsContacts()
{
    const ContactQueue::Batch batch = contacts_.drain(world_, combatants_.projectiles);

    // Each enemy and each of their shots acts through one contact at most; a shield that is down does not use it up.
    std::vector<const PhysicsBody*> attackers;
    Int enemyProjectileContactCount = 0;
    for (const PhysicsContact& contact : batch.contacts) {
        if (const auto* attacker = firstBody(contact, PhysicsCategory::enemyProjectile | PhysicsCategory::enemy)) {
            const bool isStale = !combatants_.shield.isActive() && firstBody(contact, PhysicsCategory::shield);
            if (isStale || contains(attackers, attacker))
                continue;
            attackers.push_back(attacker);
        }
        if (firstBody(contact, PhysicsCategory::enemyProjectile))
            ++enemyProjectileContactCount;
        if (!processPickupContact(contact))
            combat_.processContact(contact, now());
    }
    combat_.processEnemyCollisions(batch.enemyCollisions, now());
    return enemyProjectileContactCount;
}

bool LevelPlay::processPickupContact(const PhysicsContact& contact)
{
    // A tank that was destroyed earlier in the step takes nothing, least of all health.
    if (!liveNode(contact, PhysicsCategory::tank))
        return false;

    if (const NodePtr flag = liveNode(contact, PhysicsCategory::flag)) {
        objectives_.collect(*flag);
    } else if (const NodePtr pickup = liveNode(contact, PhysicsCategory::pickup)) {
        if (const MapPowerup* powerup = powerups_.collect(pickup))
            applyPowerup(*powerup);
    } else if (firstBody(contact, PhysicsCategory::exit)) {
        if (objectives_.isExitOpen())
            attempt_.requestAdvance();
    } else {
        return false;
    }
    return true;
}

void LevelPlay::applyPowerup(const MapPowerup& powerup)
{
    if (powerup.effect.kind == MapPowerupEffect::Kind::restoreEnergy)
        combatants_.gun.restoreEnergy(powerup.effect.amount);
    else if (powerup.effect.kind == MapPowerupEffect::Kind::restoreHealth)
        combatants_.tank.restoreHealth(powerup.effect.amount);
    context_.play(GameplaySound::pickup(powerup.id));
}

void LevelPlay::updateCameraTranslation()
{
    if (!combatants_.tank.isAlive())
        return;
    stage_.camera.centerOn(combatants_.tank.position());
    world_.updateLineOfSight();
}

void LevelPlay::evaluateTriggers()
{
    const ResolvedTrigger* trigger = triggers_.evaluate(context_.grid.gridPosition(combatants_.tank.position()));
    if (!trigger)
        return;
    std::visit(Overloaded{[&](const std::vector<ResolvedEnemySpawn>& spawns) {
                              arrivals_.admit(spawns, trigger->id, stage_.camera.worldViewportSnapshot());
                          },
                          [&](const std::string& message) { stage_.delegate.presentManagerMessage(message); }},
               trigger->action);
}

void LevelPlay::emitActivityObservation(const GameplayFrame& frame, Int enemyProjectileContactCount) const
{
    const auto observer = stage_.hooks.performanceGameplayActivityObserver;
    if (!observer)
        return;
    if (!frame.rendererFrameID)
        fatal("Gameplay activity performance observation requires a render telemetry frame ID");
    observer({.rendererFrameID = *frame.rendererFrameID,
              .activeEnemyProjectileCount = combatants_.projectiles.enemyProjectileCount(),
              .movingEnemyCount = combatants_.enemies.movingEnemyCount(),
              .processedEnemyProjectileContactCount = enemyProjectileContactCount});
}

void LevelPlay::didFinishUpdate()
{
    powerups_.removeCollected();
    world_.keys().removeCollectedKeys();
    if (attempt_.takeSimulationStart())
        setSimulationSpeed(1);
    if (attempt_.takeEnd())
        endAttempt();
}

void LevelPlay::endAttempt()
{
    arrivals_.cancel();
    combatants_.shield.end();
    music_.freeze();
    if (attempt_.failure() == LevelFailure::destroyed)
        return;  // the world runs on around the wreck

    setSimulationSpeed(0);
    combatants_.tank.stop();
    if (attempt_.failure() == LevelFailure::timedOut) {
        stage_.host.presentGameOver();
        return;
    }
    pendingLevelCompletionResult_ = combatants_.enemies.tally().result(attempt_.elapsedTime(), authoredEnemyCount_,
                                                                       powerups_.upgradeFragmentsCollected());
    objectives_.removeExit();
    assembly_.beginDisassembly(stage_.camera.gameplayVisibleSize());
}

void LevelPlay::interrupt()
{
    HitFeedback::clearHitGlitch(*combatants_.tank.sprite());
    combatants_.enemies.clearHitGlitchEffects();
    combatants_.tank.stop();
}

void LevelPlay::tearDown()
{
    arrivals_.tearDown();
    assembly_.clearPresentation();
}

NodePtr LevelPlay::tankNode() const
{
    return combatants_.tank.isAlive() ? combatants_.tank.sprite() : nullptr;
}

std::vector<NodePtr> LevelPlay::enemyNodes() const
{
    std::vector<NodePtr> nodes;
    for (const EnemyActor& enemy : combatants_.enemies.actors())
        nodes.push_back(enemy.node);
    return nodes;
}

void LevelPlay::laserDidHitEnemy(const Node& enemy, Vector direction)
{
    combat_.damageEnemy(enemy, {.source = EnemyDamageSource::laser, .direction = direction}, now());
}

}  // namespace vxm
