#pragma once

#include "Platform/scene/PhysicsBody.h"
#include "Vexmoor_Editor/runtime/gameplay/GameplayContext.h"
#include "Vexmoor_Editor/runtime/gameplay/player/DriveInput.h"

#include <optional>

namespace vxm {

/// The player's tank: its sprite and body, how it drives, and its health.
class PlayerTank {
public:
    /// Stands on the level's start cell, facing up.
    explicit PlayerTank(GameplayContext& context);

    /// Once the tank is destroyed, the sprite is out of the scene and keeps its last place.
    const std::shared_ptr<SpriteNode>& sprite() const { return sprite_; }
    PhysicsBody& body() const { return *sprite_->physicsBody(); }
    Point position() const { return sprite_->position(); }
    /// In (-pi, pi], counter-clockwise from +x.
    double heading() const { return heading_; }
    Int health() const { return health_; }
    bool isAlive() const { return health_ > 0; }
    /// While it lasts, shots and lasers do no harm.
    bool isKnockedBack(double currentTime) const { return knockbackUntil_ && currentTime < *knockbackUntil_; }
    /// Never zero: straight ahead for the tank's own position.
    Vector directionTo(Point point) const;

    void drive(const DriveInput& input, double deltaTime, double currentTime);
    /// Brings a live tank to rest; a wreck keeps what it had.
    void stop();

    void restoreHealth(Int amount);
    /// Costs one point of health, and throws the tank along `direction` or shatters it. The tank must be alive.
    void takeHit(Vector direction, double currentTime);

private:
    /// Returns the throttle that the input asks for.
    double steer(const DriveInput& input, double deltaTime);

    GameplayContext& context_;
    std::shared_ptr<SpriteNode> sprite_;
    double heading_ = pi / 2;
    double smoothedDriveAxis_ = 0;
    Int health_;
    std::optional<double> knockbackUntil_;
    Vector knockbackVelocity_;
};

}  // namespace vxm
