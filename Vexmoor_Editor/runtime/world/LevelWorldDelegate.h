#pragma once

#include "Platform/scene/Node.h"

#include <vector>

namespace vxm {

/// What the world needs to know of the things that move in it, and what it does to them.
class LevelWorldDelegate {
public:
    virtual ~LevelWorldDelegate() = default;

    /// Null before the tank is placed and once it is destroyed.
    virtual NodePtr tankNode() const = 0;
    /// The sprites of the active enemies, in their order. Asked for only when a beam comes on.
    virtual std::vector<NodePtr> enemyNodes() const = 0;
    /// Whether the tank's last knockback is still running.
    virtual bool isTankKnockedBack() const = 0;

    /// Goes to the shield while that is up. The direction is never zero, and is not normalised.
    virtual void laserDidHitTank(Vector direction) = 0;
    /// One point of damage. The enemy may be removed in this call.
    virtual void laserDidHitEnemy(const Node& enemy, Vector direction) = 0;
    /// Must take the projectile out of the scene, leaving its trail to fade.
    virtual void removeProjectile(Node& projectile) = 0;

    /// The navigation graph was rebuilt, so the enemies' routes are stale.
    virtual void staticEnvironmentDidChange() = 0;
};

}  // namespace vxm
