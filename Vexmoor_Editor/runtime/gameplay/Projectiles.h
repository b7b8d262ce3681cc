#pragma once

#include "Platform/scene/PhysicsWorld.h"
#include "Vexmoor_Editor/runtime/gameplay/GameplayContext.h"
#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"

#include <unordered_map>

namespace vxm {

/// The bullets in flight, the player's and the enemies'.
class Projectiles {
public:
    explicit Projectiles(const GameplayContext& context) : context_(context) {}

    void firePlayerBullet(Point origin, double heading);
    /// The bullet ignores `excludedOriginHitbox`, which may be null, until it has left it.
    void fireEnemyBullet(Point origin, double heading, const NodePtr& excludedOriginHitbox);
    Int enemyProjectileCount() const { return std::ssize(enemyProjectileStates_); }

    /// Whether this is a bullet touching the hit box that it started in. The end of that contact ends the exclusion.
    bool consumeOwnShooterContact(const PhysicsContact& contact);
    /// The trail stays behind and fades.
    void remove(Node& projectile);
    /// A muzzle can reach over the map's edge, where a bullet may never touch anything.
    void removeThoseOutsideTheMap();

private:
    struct EnemyProjectileState {
        std::weak_ptr<const Node> excludedOriginHitbox;
    };

    const Node& launch(Point origin, double heading, PhysicsMasks masks, Color trailColor);

    const GameplayContext& context_;
    std::unordered_map<const Node*, EnemyProjectileState> enemyProjectileStates_;
};

}  // namespace vxm
