#pragma once

#include "Platform/base/Identifier.h"
#include "Vexmoor_Editor/runtime/ai/Enemy.h"

#include <optional>

namespace vxm {

/// A shot that an enemy has taken, for the scene to turn into a bullet.
struct EnemyShotIntent {
    EnemyID enemyID;
    EnemyPreparedShot shot;
    double hitboxRadius = 0;
    /// The mob whose `fire` cue is to be played; absent for a silent shooter.
    std::optional<Identifier> cueMobID;

    /// Whether the bullet starts in its shooter's hit box, which it must then ignore until it has left it.
    bool excludesOriginHitbox(Point hitboxPosition) const
    {
        constexpr double bulletRadius = 1;
        return distance(shot.origin, hitboxPosition) <= hitboxRadius + bulletRadius;
    }
};

}  // namespace vxm
