#include "Vexmoor_Editor/runtime/gameplay/enemies/EnemyRoster.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/ai/EnemyAIController.h"
#include "Vexmoor_Editor/runtime/effects/HitFeedback.h"
#include "Vexmoor_Editor/runtime/effects/Projectile.h"
#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"

namespace vxm {
namespace {

constexpr double zPosition = 10;

/// Unique in the process, so that the log never confuses the enemies of two attempts.
EnemyID nextEnemyID()
{
    static Int lastID = 0;
    return {++lastID};
}

std::set<MobSoundRole> assignedSoundRoles(const MapMob& mob)
{
    std::set<MobSoundRole> roles;
    for (const MobSoundRole role : allCases<MobSoundRole>()) {
        if (mob.soundEffects[role])
            roles.insert(role);
    }
    return roles;
}

PhysicsMasks enemyMasks(bool collidesWithShield)
{
    return collidesWithShield ? BodyMasks::enemyAgainstShield : BodyMasks::enemy;
}

}  // namespace

std::optional<std::size_t> EnemyRoster::indexOf(const Node& node) const
{
    for (std::size_t index = 0; index < actors_.size(); ++index) {
        if (actors_[index].node.get() == &node || actors_[index].hitboxNode.get() == &node)
            return index;
    }
    return std::nullopt;
}

Int EnemyRoster::movingEnemyCount() const
{
    return std::ranges::count_if(actors_, [](const EnemyActor& actor) { return actor.body().velocity() != Vector{}; });
}

void EnemyRoster::attach(const ResolvedEnemySpawn& spawn)
{
    const EnemyActor& actor = actors_.emplace_back(makeActor(spawn));
    context_.layers.enemyContainer->addChild(actor.node);
    context_.layers.enemyContainer->addChild(actor.hitboxNode);
    enemies_.emplace_back(nextEnemyID(), spawn.definition->id, *spawn.configuration, actor.position(),
                          radians(spawn.facing), assignedSoundRoles(*spawn.definition));
}

EnemyActor EnemyRoster::makeActor(const ResolvedEnemySpawn& spawn) const
{
    const auto makeBody = spawn.configuration->archetype.isTurret() ? makeStaticCircle : makeDynamicCircle;
    const auto sprite = context_.makeSprite(spawn.assets->texture, spawn.cell, zPosition);
    sprite->setZRotation(spriteRotation(radians(spawn.facing)));
    sprite->setPhysicsBody(makeBody(EnemyActor::radius, enemyMasks(collidesWithShield_)));

    const auto hitbox = std::make_shared<Node>();
    hitbox->setPosition(sprite->position());
    hitbox->setPhysicsBody(makeStaticCircle(spawn.configuration->hitboxRadius, BodyMasks::enemyHitbox));
    return {sprite, hitbox, spawn.assets->shatterPalette};
}

void EnemyRoster::checkEnemyAccounting(Int outstandingCount, std::string_view context) const
{
    if (tally_.remainingEnemyCount() != std::ssize(enemies_) + outstandingCount) {
        fatal(fmt::format("Enemy accounting expected {} represented enemies but found {} active and {} outstanding: {}",
                          tally_.remainingEnemyCount(), enemies_.size(), outstandingCount, context));
    }
}

void EnemyRoster::damageEnemy(std::size_t index, const EnemyDamage& damage, double currentTime)
{
    if (index >= enemies_.size())
        fatal(fmt::format("Enemy damage selected invalid enemy index {}", index));
    require(damage.amount >= 1, "Enemy damage amount must be positive");

    Enemy& enemy = enemies_[index];
    enemy.hitPoints = std::max<Int>(enemy.hitPoints - damage.amount, 0);
    if (enemy.hitPoints == 0) {
        playCue(enemy, MobSoundRole::death);
        destroyEnemy(index, damage);
        return;
    }

    HitFeedback::runHitGlitch(*actors_[index].node, context_.campaign.shaders.hitGlitch);
    if (!enemy.isTurret()) {
        enemy.body.position = actors_[index].position();
        if (damage.attackerPosition)
            EnemyAIController::reactToHit(enemy, *damage.attackerPosition);
        applyKnockback(index, damage.direction, currentTime);
    }
    playCue(enemy, MobSoundRole::hit);
}

void EnemyRoster::playCue(const Enemy& enemy, MobSoundRole role) const
{
    if (enemy.assignedSoundRoles.contains(role))
        context_.play(MobSoundCue{enemy.definitionID, role});
}

void EnemyRoster::applyKnockback(std::size_t index, Vector direction, double currentTime)
{
    if (direction == Vector{})
        return;
    const Vector velocity = HitFeedback::knockbackVelocity(direction);
    enemies_[index].knockback = EnemyKnockback{currentTime + HitFeedback::knockbackDuration, velocity};
    actors_[index].body().setVelocity(velocity);
}

void EnemyRoster::destroyEnemy(std::size_t index, const EnemyDamage& damage)
{
    tally_.recordDestruction(damage.source == EnemyDamageSource::tankCollision);
    const EnemyActor& actor = actors_[index];
    context_.shatter(*actor.node, damage.direction, actor.shatterPalette);
    actor.hitboxNode->removeFromParent();

    const auto offset = static_cast<std::ptrdiff_t>(index);
    enemies_.erase(enemies_.begin() + offset);
    actors_.erase(actors_.begin() + offset);
}

void EnemyRoster::setCollidesWithShield(bool collidesWithShield)
{
    collidesWithShield_ = collidesWithShield;
    for (const EnemyActor& actor : actors_)
        enemyMasks(collidesWithShield).applyTo(actor.body());
}

void EnemyRoster::moveHitboxesToSprites() const
{
    for (const EnemyActor& actor : actors_) {
        if (actor.hitboxNode->position() != actor.position())
            actor.hitboxNode->setPosition(actor.position());
    }
}

void EnemyRoster::clearHitGlitchEffects() const
{
    for (const EnemyActor& actor : actors_)
        HitFeedback::clearHitGlitch(*actor.node);
}

}  // namespace vxm
