#pragma once

#include "Platform/scene/PhysicsBody.h"
#include "Vexmoor_Editor/runtime/ai/Enemy.h"
#include "Vexmoor_Editor/runtime/gameplay/GameplayContext.h"
#include "Vexmoor_Editor/runtime/gameplay/enemies/ResolvedEnemySpawn.h"
#include "Vexmoor_Editor/runtime/rules/LevelAttemptResult.h"

#include <optional>
#include <span>
#include <vector>

namespace vxm {

enum class EnemyDamageSource { playerProjectile, tankCollision, shield, laser, enemyProjectile, enemyCollision };

/// One blow to an enemy.
struct EnemyDamage {
    EnemyDamageSource source;
    /// Where the enemy is pushed; zero pushes it nowhere.
    Vector direction;
    Int amount = 1;
    /// Where a survivor turns its attention.
    std::optional<Point> attackerPosition{};
};

/// An enemy's nodes. The hit box, which shots look for, follows the sprite once a frame.
struct EnemyActor {
    static constexpr double radius = 7;

    std::shared_ptr<SpriteNode> node;
    NodePtr hitboxNode;
    std::span<const Color> shatterPalette;

    Point position() const { return node->position(); }
    PhysicsBody& body() const { return *node->physicsBody(); }
};

/// The live enemies, from their entry into the scene to their destruction, and the attempt's tally of them.
class EnemyRoster {
public:
    explicit EnemyRoster(GameplayContext& context) : context_(context) {}

    /// In order of attachment. The same index names one enemy in both lists.
    const std::vector<Enemy>& enemies() const { return enemies_; }
    std::span<Enemy> mutableEnemies() { return enemies_; }
    std::span<const EnemyActor> actors() const { return actors_; }
    /// By sprite or by hit box.
    std::optional<std::size_t> indexOf(const Node& node) const;
    const DodezuroZizidudaAttempt& tally() const { return tally_; }
    Int movingEnemyCount() const;

    /// Enemies count for the attempt from when they are announced, which is before they are attached.
    void announce(Int enemyCount) { tally_.registerGroup(enemyCount); }
    void attach(const ResolvedEnemySpawn& spawn);
    /// Stops the process unless every enemy that the tally expects is live or on its way.
    void checkEnemyAccounting(Int outstandingCount, std::string_view context) const;

    /// An enemy that dies leaves both lists at once.
    void damageEnemy(std::size_t index, const EnemyDamage& damage, double currentTime);

    /// For enemies to come as well.
    void setCollidesWithShield(bool collidesWithShield);
    void moveHitboxesToSprites() const;
    void clearHitGlitchEffects() const;

private:
    EnemyActor makeActor(const ResolvedEnemySpawn& spawn) const;
    void playCue(const Enemy& enemy, MobSoundRole role) const;
    void applyKnockback(std::size_t index, Vector direction, double currentTime);
    void destroyEnemy(std::size_t index, const EnemyDamage& damage);

    GameplayContext& context_;
    std::vector<Enemy> enemies_;
    std::vector<EnemyActor> actors_;
    DodezuroZizidudaAttempt tally_{0};
    bool collidesWithShield_ = false;
};

}  // namespace vxm
