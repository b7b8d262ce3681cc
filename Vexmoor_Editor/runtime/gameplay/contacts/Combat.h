#pragma once

#include "Vexmoor_Editor/runtime/gameplay/Combatants.h"

#include <span>

namespace vxm {

class LevelAttempt;
class ScreenGlitch;

/// Two enemies that have just bumped into each other.
struct EnemyCollision {
    NodePtr first;
    NodePtr second;
};

/// The rules of who hurts whom: rams, shots, lasers and enemies that collide. Times are the scene's.
class Combat {
public:
    Combat(const PlayerStats& stats, Combatants& combatants, LevelAttempt& attempt, ScreenGlitch& glitch);

    /// Any contact that began. Those that mean nothing to combat are ignored.
    void processContact(const PhysicsContact& contact, double now);
    /// Each enemy takes one point for each partner, and the sum of their pushes.
    void processEnemyCollisions(std::span<const EnemyCollision> collisions, double now);

    /// The shield takes it if it is up.
    void laserDidHitTank(Vector direction, double now);
    /// `node` is the sprite or the hit box of a live enemy.
    void damageEnemy(const Node& node, const EnemyDamage& damage, double now);

private:
    void touchShield(const PhysicsContact& contact, double now);
    void ram(const Node& enemy, double now);
    void landEnemyProjectile(Node& projectile, const PhysicsContact& contact, double now);
    void landPlayerBullet(Node& bullet, const PhysicsContact& contact, double now);
    void applyPlayerHit(Vector direction, double now);
    void losePlayerHealth(Vector direction, double now);
    std::optional<Point> attackerPosition() const;

    const PlayerStats& stats_;
    PlayerTank& tank_;
    PlayerShield& shield_;
    EnemyRoster& enemies_;
    Projectiles& projectiles_;
    LevelAttempt& attempt_;
    ScreenGlitch& glitch_;
};

}  // namespace vxm
