#pragma once

#include "Platform/scene/PhysicsWorld.h"
#include "Vexmoor_Editor/runtime/effects/ShieldPresentation.h"
#include "Vexmoor_Editor/runtime/gameplay/GameplayContext.h"

#include <optional>

namespace vxm {

class EnemyRoster;
class PlayerTank;

enum class ShieldState { unavailable, waitingForAssembly, active, recharging, returning, ended };

/// The shield that takes one hit for the tank, and then recharges. Without the upgrade it does nothing.
class PlayerShield {
public:
    PlayerShield(const GameplayContext& context, PhysicsWorld& physics, PlayerTank& tank, EnemyRoster& enemies);

    ShieldState state() const { return state_; }
    bool isActive() const { return state_ == ShieldState::active; }
    /// The whole recharge duration while the shield is up or waiting.
    double rechargeElapsedTime() const { return rechargeElapsedTime_; }

    void tankDidAssemble();
    /// `direction` points from the tank to where the hit came from. Returns whether the shield took it.
    bool absorbHit(Vector direction);
    void end();

    void advancePresentation(double elapsed);
    /// An enemy that stands where the shield returns is hurt, and the recharge starts over.
    void advanceRecharge(double elapsed, double currentTime);
    /// After the tank has been driven.
    void followTank();

private:
    double rechargeDuration() const;
    /// Only with the upgrade.
    ShieldPresentation& presentation();
    const ShieldPresentation& presentation() const;
    void activate();
    void beginRecharge();
    void setPhysicsActive(bool isActive);
    void advanceReturn(double elapsed, double currentTime);
    /// Returns whether there was an enemy in the way.
    bool rejectReturnIfBlocked(double currentTime);
    std::optional<std::size_t> firstEnemyOverlappingShield() const;

    const GameplayContext& context_;
    PhysicsWorld& physics_;
    PlayerTank& tank_;
    EnemyRoster& enemies_;
    std::optional<ShieldPresentation> presentation_;
    ShieldState state_ = ShieldState::unavailable;
    double rechargeElapsedTime_ = 0;
    double returnElapsedTime_ = 0;
};

}  // namespace vxm
