#pragma once

#include "Vexmoor_Editor/runtime/gameplay/GameplayContext.h"

#include <optional>

namespace vxm {

class EnemyRoster;
class EnemyWorldContext;
class PlayerTank;
class Projectiles;

/// The tank's gun: its energy, its rate of fire and its auto-aim.
class PlayerGun {
public:
    PlayerGun(const GameplayContext& context, const PlayerTank& tank, Projectiles& projectiles);

    Int energy() const { return energy_; }
    void restoreEnergy(Int amount);

    /// Returns whether a shot left the tank.
    bool firePlayerShot(double currentTime, const EnemyRoster& enemies, const EnemyWorldContext& world);

private:
    double aimDirection(Point muzzle, const EnemyRoster& enemies, const EnemyWorldContext& world) const;

    const GameplayContext& context_;
    const PlayerTank& tank_;
    Projectiles& projectiles_;
    Int energy_;
    std::optional<double> lastFireTime_;
};

}  // namespace vxm
