#include "Vexmoor_Editor/runtime/gameplay/contacts/Combat.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/runtime/gameplay/LevelAttempt.h"
#include "Vexmoor_Editor/runtime/gameplay/ScreenGlitch.h"

namespace vxm {

Combat::Combat(const PlayerStats& stats, Combatants& combatants, LevelAttempt& attempt, ScreenGlitch& glitch)
    : stats_(stats),
      tank_(combatants.tank),
      shield_(combatants.shield),
      enemies_(combatants.enemies),
      projectiles_(combatants.projectiles),
      attempt_(attempt),
      glitch_(glitch)
{
}

void Combat::processContact(const PhysicsContact& contact, double now)
{
    if (firstBody(contact, PhysicsCategory::shield)) {
        touchShield(contact, now);
    } else if (const NodePtr enemy = liveNode(contact, PhysicsCategory::enemy)) {
        if (liveNode(contact, PhysicsCategory::tank))
            ram(*enemy, now);
    } else if (const NodePtr projectile = liveNode(contact, PhysicsCategory::enemyProjectile)) {
        landEnemyProjectile(*projectile, contact, now);
    } else if (const NodePtr bullet = liveNode(contact, PhysicsCategory::playerBullet)) {
        landPlayerBullet(*bullet, contact, now);
    }
}

void Combat::touchShield(const PhysicsContact& contact, double now)
{
    if (!shield_.isActive())
        return;
    if (const NodePtr projectile = liveNode(contact, PhysicsCategory::enemyProjectile)) {
        shield_.absorbHit(-projectile->physicsBody()->velocity());
        projectiles_.remove(*projectile);
    } else if (const NodePtr enemy = liveNode(contact, PhysicsCategory::enemy)) {
        ram(*enemy, now);
    }
}

/// Unlike a shot, a ram costs health even while the tank is still being knocked back.
void Combat::ram(const Node& enemy, double now)
{
    const Vector direction = tank_.directionTo(enemy.position());
    if (!shield_.absorbHit(direction))
        losePlayerHealth(-direction, now);
    damageEnemy(
        enemy,
        {.source = EnemyDamageSource::tankCollision, .direction = direction, .attackerPosition = attackerPosition()},
        now);
}

void Combat::landEnemyProjectile(Node& projectile, const PhysicsContact& contact, double now)
{
    const Vector velocity = projectile.physicsBody()->velocity();
    projectiles_.remove(projectile);
    if (const NodePtr hitbox = liveNode(contact, PhysicsCategory::enemyHitbox))
        damageEnemy(*hitbox, {.source = EnemyDamageSource::enemyProjectile, .direction = velocity}, now);
    else if (firstBody(contact, PhysicsCategory::tank) && !shield_.absorbHit(-velocity))
        applyPlayerHit(velocity, now);
}

void Combat::landPlayerBullet(Node& bullet, const PhysicsContact& contact, double now)
{
    const Vector velocity = bullet.physicsBody()->velocity();
    projectiles_.remove(bullet);
    if (const NodePtr hitbox = liveNode(contact, PhysicsCategory::enemyHitbox)) {
        damageEnemy(*hitbox, {EnemyDamageSource::playerProjectile, velocity, stats_.bulletDamage, attackerPosition()},
                    now);
    }
}

void Combat::processEnemyCollisions(std::span<const EnemyCollision> collisions, double now)
{
    std::vector<std::pair<NodePtr, EnemyDamage>> blows;
    const auto push = [&](const NodePtr& enemy, Vector direction) {
        if (auto* blow = findFirst(blows, [&](const auto& other) { return other.first == enemy; })) {
            ++blow->second.amount;
            blow->second.direction += direction;
        } else {
            blows.emplace_back(enemy, EnemyDamage{EnemyDamageSource::enemyCollision, direction});
        }
    };

    for (const auto& [first, second] : collisions) {
        if (!first->parent() || !second->parent())
            continue;
        const std::optional<std::size_t> index = enemies_.indexOf(*first);
        if (!index)
            fatal("Enemy collision contact does not match active enemy nodes");
        const Vector apart = second->position() - first->position();
        const Vector direction = apart != Vector{} ? apart : Vector::fromAngle(enemies_.enemies()[*index].heading);
        push(first, -direction);
        push(second, direction);
    }
    for (const auto& [enemy, damage] : blows)
        damageEnemy(*enemy, damage, now);
}

void Combat::laserDidHitTank(Vector direction, double now)
{
    if (!shield_.absorbHit(direction))
        applyPlayerHit(direction, now);
}

void Combat::applyPlayerHit(Vector direction, double now)
{
    if (!tank_.isKnockedBack(now) && direction != Vector{})
        losePlayerHealth(direction, now);
}

void Combat::damageEnemy(const Node& node, const EnemyDamage& damage, double now)
{
    const std::optional<std::size_t> index = enemies_.indexOf(node);
    if (!index)
        fatal("Enemy hitbox contact does not match any known enemy");
    enemies_.damageEnemy(*index, damage, now);
}

void Combat::losePlayerHealth(Vector direction, double now)
{
    if (attempt_.failure())
        return;
    tank_.takeHit(direction, now);
    if (tank_.isAlive()) {
        glitch_.begin();
    } else {
        shield_.end();
        attempt_.fail(LevelFailure::destroyed);
    }
}

std::optional<Point> Combat::attackerPosition() const
{
    return tank_.isAlive() ? std::optional(tank_.position()) : std::nullopt;
}

}  // namespace vxm
