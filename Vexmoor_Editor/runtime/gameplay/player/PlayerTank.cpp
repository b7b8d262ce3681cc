#include "Vexmoor_Editor/runtime/gameplay/player/PlayerTank.h"

#include "Platform/base/Fatal.h"
#include "VXMMapCore/geometry/AimMath.h"
#include "Vexmoor_Editor/runtime/effects/HitFeedback.h"
#include "Vexmoor_Editor/runtime/effects/Projectile.h"
#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"

namespace vxm {
namespace {

constexpr double zPosition = 10;

}  // namespace

PlayerTank::PlayerTank(GameplayContext& context)
    : context_(context),
      sprite_(context.makeSprite(context.assets().tankTexture, context.level.startCell, zPosition)),
      health_(context.playerStats.healthCapacity)
{
    sprite_->setZRotation(spriteRotation(heading_));
    sprite_->setPhysicsBody(makeDynamicCircle(context.campaign.kestrix.collisionRadius, BodyMasks::tank));
    context.layers.tankContainer->addChild(sprite_);
}

Vector PlayerTank::directionTo(Point point) const
{
    return point == position() ? Vector::fromAngle(heading_) : point - position();
}

void PlayerTank::drive(const DriveInput& input, double deltaTime, double currentTime)
{
    const double throttle = steer(input, deltaTime);
    const double rate = deltaTime / context_.campaign.kestrix.throttleRampDuration;
    smoothedDriveAxis_ += std::clamp(throttle - smoothedDriveAxis_, -rate, rate);

    const PlayerStats& stats = context_.playerStats;
    const double speed = smoothedDriveAxis_ * (smoothedDriveAxis_ > 0 ? stats.forwardSpeed : stats.reverseSpeed);
    body().setVelocity(isKnockedBack(currentTime) ? knockbackVelocity_ : Vector::fromAngle(heading_) * speed);
    sprite_->setZRotation(spriteRotation(heading_));
}

double PlayerTank::steer(const DriveInput& input, double deltaTime)
{
    const double maximumTurn = context_.campaign.kestrix.turnSpeed * deltaTime;
    if (!input.stickDirection) {
        heading_ = AimMath::wrapAngle(heading_ + input.turnAxis * maximumTurn);
        return input.driveAxis;
    }
    heading_ = AimMath::turn(heading_, input.stickDirection->angle(), maximumTurn);
    return input.stickReverse ? -input.stickMagnitude : input.stickMagnitude;
}

void PlayerTank::stop()
{
    smoothedDriveAxis_ = 0;
    if (const std::shared_ptr<PhysicsBody>& body = sprite_->physicsBody(); body && isAlive())
        body->setVelocity({});
}

void PlayerTank::restoreHealth(Int amount)
{
    health_ = std::min(context_.playerStats.healthCapacity, saturatingAdd(health_, amount));
}

void PlayerTank::takeHit(Vector direction, double currentTime)
{
    --health_;
    context_.play(isAlive() ? GameplaySound::hit() : GameplaySound::death());
    if (!isAlive()) {
        knockbackUntil_.reset();
        context_.shatter(*sprite_, direction, context_.assets().tankShatterPalette);
        return;
    }

    require(direction != Vector{}, "Player knockback requires a nonzero direction");
    knockbackVelocity_ = HitFeedback::knockbackVelocity(direction);
    knockbackUntil_ = currentTime + HitFeedback::knockbackDuration;
    body().setVelocity(knockbackVelocity_);
    HitFeedback::runHitGlitch(*sprite_, context_.campaign.shaders.hitGlitch);
}

}  // namespace vxm
