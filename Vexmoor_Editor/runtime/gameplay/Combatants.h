#pragma once

#include "Vexmoor_Editor/runtime/gameplay/Projectiles.h"
#include "Vexmoor_Editor/runtime/gameplay/enemies/EnemyRoster.h"
#include "Vexmoor_Editor/runtime/gameplay/player/PlayerGun.h"
#include "Vexmoor_Editor/runtime/gameplay/player/PlayerShield.h"
#include "Vexmoor_Editor/runtime/gameplay/player/PlayerTank.h"

namespace vxm {

/// All that fights in a level.
struct Combatants {
    Combatants(GameplayContext& context, PhysicsWorld& physics)
        : projectiles(context),
          enemies(context),
          tank(context),
          gun(context, tank, projectiles),
          shield(context, physics, tank, enemies)
    {
    }
    Combatants(const Combatants&) = delete;
    Combatants& operator=(const Combatants&) = delete;

    Projectiles projectiles;
    EnemyRoster enemies;
    PlayerTank tank;
    PlayerGun gun;
    PlayerShield shield;
};

}  // namespace vxm
