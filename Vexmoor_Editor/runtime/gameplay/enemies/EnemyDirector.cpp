#include "Vexmoor_Editor/runtime/gameplay/enemies/EnemyDirector.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/effects/Projectile.h"
#include "Vexmoor_Editor/runtime/gameplay/Projectiles.h"
#include "Vexmoor_Editor/runtime/gameplay/enemies/EnemyRoster.h"
#include "Vexmoor_Editor/runtime/rules/GameplayLog.h"

namespace vxm {

EnemyDirector::EnemyDirector(const GameplayContext& context, GameplayHost& host, const EnemyWorldContext& world,
                             EnemyRoster& roster, Projectiles& projectiles, RandomGenerator generator)
    : context_(context),
      host_(host),
      world_(world),
      roster_(roster),
      projectiles_(projectiles),
      aiController_(generator)
{
}

void EnemyDirector::advance(const GameplayFrame& frame, double deltaTime, EnemyTarget target,
                            const PerformanceHooks& hooks)
{
    const std::optional<double> step = schedule_.advance(deltaTime);
    if (!step)
        return;
    if (const auto observer = hooks.performanceEnemyAITickObserver) {
        const EnemyAITickObservation observation = aiController_.observeTick(
            roster_.enemies(), frame.rendererFrameID, *step,
            [&](EnemyAIWorkCounterRecorder& recorder) { tick(target, frame.currentTime, *step, &recorder); });
        enemyAILog.debug("EnemyAIUpdate {} ended after {:.6f} s", observation.tickID, observation.elapsed);
        observer(observation);
    } else {
        tick(target, frame.currentTime, *step, nullptr);
    }
}

void EnemyDirector::invalidateStaticEnvironment()
{
    readBodies();
    aiController_.invalidateStaticEnvironment(roster_.mutableEnemies());
}

void EnemyDirector::tick(EnemyTarget target, double currentTime, double deltaTime,
                         EnemyAIWorkCounterRecorder* workCounters)
{
    readBodies();
    const EnemyAITickResult result =
        aiController_.update(roster_.mutableEnemies(), target, world_, workCounters, currentTime, deltaTime);
    applyBodies();
    for (const EnemyShotIntent& intent : result.shots)
        fireEnemyBullet(intent);
    anyEnemySeesPlayer_ = result.anyEnemySeesPlayer;

    for (const std::string& error : result.diagnostics.errors)
        host_.logGameplayError(error);
    if (result.diagnostics.debug)
        logGameplayDebug(*result.diagnostics.debug);
}

void EnemyDirector::readBodies()
{
    const std::span<Enemy> enemies = roster_.mutableEnemies();
    for (std::size_t index = 0; index < enemies.size(); ++index) {
        const EnemyActor& actor = roster_.actors()[index];
        enemies[index].body = {actor.position(), actor.body().velocity()};
    }
}

void EnemyDirector::applyBodies() const
{
    const std::vector<Enemy>& enemies = roster_.enemies();
    for (std::size_t index = 0; index < enemies.size(); ++index) {
        const Enemy& enemy = enemies[index];
        if (enemy.isTurret())
            continue;
        const EnemyActor& actor = roster_.actors()[index];
        actor.body().setVelocity(enemy.body.velocity);
        actor.node->setZRotation(spriteRotation(enemy.heading));
        if (enemy.body.position != actor.position()) {
            actor.node->setPosition(enemy.body.position);
            actor.hitboxNode->setPosition(enemy.body.position);
        }
    }
}

void EnemyDirector::fireEnemyBullet(const EnemyShotIntent& intent)
{
    const std::vector<Enemy>& enemies = roster_.enemies();
    const auto shooter = std::ranges::find(enemies, intent.enemyID, &Enemy::id);
    require(shooter != enemies.end(), "Enemy bullet shooter hitbox is not active");

    const NodePtr& hitbox = roster_.actors()[static_cast<std::size_t>(shooter - enemies.begin())].hitboxNode;
    projectiles_.fireEnemyBullet(intent.shot.origin, intent.shot.heading,
                                 intent.excludesOriginHitbox(hitbox->position()) ? hitbox : nullptr);
    if (intent.cueMobID)
        context_.play(MobSoundCue{*intent.cueMobID, MobSoundRole::fire});
}

}  // namespace vxm
