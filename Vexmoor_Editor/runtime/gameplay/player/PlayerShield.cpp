#include "Vexmoor_Editor/runtime/gameplay/player/PlayerShield.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/effects/EffectMath.h"
#include "Vexmoor_Editor/runtime/gameplay/enemies/EnemyRoster.h"
#include "Vexmoor_Editor/runtime/gameplay/player/PlayerTank.h"
#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"

namespace vxm {
namespace {

/// Keeps a clock from passing `end`, and from missing it by no more than the rounding of a time of `magnitude`.
double snappedToEnd(double time, double end, double magnitude)
{
    constexpr double unitsInLastPlace = 4;
    const double tolerance = unitsInLastPlace * (std::nextafter(magnitude, infinity) - magnitude);
    return end - time <= tolerance ? end : time;
}

}  // namespace

PlayerShield::PlayerShield(const GameplayContext& context, PhysicsWorld& physics, PlayerTank& tank,
                           EnemyRoster& enemies)
    : context_(context), physics_(physics), tank_(tank), enemies_(enemies)
{
    if (context.playerStats.shieldTier < 1)
        return;
    rechargeElapsedTime_ = rechargeDuration();
    presentation_.emplace(context.assets().shieldTexture, *tank.sprite());
    state_ = ShieldState::waitingForAssembly;
}

double PlayerShield::rechargeDuration() const
{
    const std::optional<double> duration = context_.playerStats.shieldRechargeDuration;
    if (!duration || !isFinitePositive(*duration))
        fatal("Shield recharge duration requires an owned shield upgrade");
    return *duration;
}

constexpr std::string_view presentationRequired = "The player shield has no presentation without the shield upgrade";

ShieldPresentation& PlayerShield::presentation()
{
    return required(presentation_, presentationRequired);
}

const ShieldPresentation& PlayerShield::presentation() const
{
    return required(presentation_, presentationRequired);
}

void PlayerShield::tankDidAssemble()
{
    if (state_ != ShieldState::waitingForAssembly)
        return;
    activate();
    presentation().beginEntryFade();
}

bool PlayerShield::absorbHit(Vector direction)
{
    if (!isActive())
        return false;
    beginRecharge();
    setPhysicsActive(false);
    presentation().beginLoss(direction);
    return true;
}

void PlayerShield::end()
{
    if (!presentation_)
        return;
    if (isActive())
        setPhysicsActive(false);
    state_ = ShieldState::ended;
    presentation().darken();
}

void PlayerShield::advancePresentation(double elapsed)
{
    if (presentation_)
        presentation_->advance(elapsed);
}

void PlayerShield::advanceRecharge(double elapsed, double currentTime)
{
    if (state_ == ShieldState::returning) {
        advanceReturn(elapsed, currentTime);
        return;
    }
    if (state_ != ShieldState::recharging)
        return;

    const double duration = rechargeDuration();
    const double step = std::min(elapsed, duration - rechargeElapsedTime_);
    rechargeElapsedTime_ = snappedToEnd(rechargeElapsedTime_ + step, duration, duration);
    if (rechargeElapsedTime_ < duration || rejectReturnIfBlocked(currentTime))
        return;

    state_ = ShieldState::returning;
    returnElapsedTime_ = 0;
    presentation().beginReturn();
    advanceReturn(elapsed - step, currentTime);
}

void PlayerShield::followTank()
{
    if (presentation_)
        presentation().alignEffectContainer();
    if (isActive())
        presentation().sprite()->physicsBody()->setVelocity(tank_.body().velocity());
}

void PlayerShield::activate()
{
    state_ = ShieldState::active;
    rechargeElapsedTime_ = rechargeDuration();
    setPhysicsActive(true);
}

void PlayerShield::beginRecharge()
{
    state_ = ShieldState::recharging;
    rechargeElapsedTime_ = 0;
}

/// Enemies meet either the shield or the tank, never both.
void PlayerShield::setPhysicsActive(bool isActive)
{
    SpriteNode& sprite = *presentation().sprite();
    if (isActive) {
        const PhysicsBodyPtr body = makeDynamicCircle(presentation().collisionRadius(), BodyMasks::shield);
        body->setVelocity(tank_.body().velocity());
        sprite.setPosition(tank_.position());
        sprite.setPhysicsBody(body);
        physics_.pin(*body, tank_.body());
    } else {
        sprite.setPhysicsBody(nullptr);
    }
    (isActive ? BodyMasks::shieldedTank : BodyMasks::tank).applyTo(tank_.body());
    enemies_.setCollidesWithShield(isActive);
}

void PlayerShield::advanceReturn(double elapsed, double currentTime)
{
    constexpr double duration = ShieldReturnNode::duration;
    returnElapsedTime_ = snappedToEnd(returnElapsedTime_ + elapsed, duration, std::max(rechargeDuration(), duration));
    presentation().showReturn(returnElapsedTime_);
    if (returnElapsedTime_ < duration || rejectReturnIfBlocked(currentTime))
        return;
    activate();
    presentation().beginLockFlash();
}

bool PlayerShield::rejectReturnIfBlocked(double currentTime)
{
    const std::optional<std::size_t> index = firstEnemyOverlappingShield();
    if (!index)
        return false;
    beginRecharge();
    presentation().darken();
    enemies_.damageEnemy(*index,
                         {.source = EnemyDamageSource::shield,
                          .direction = tank_.directionTo(enemies_.actors()[*index].position()),
                          .attackerPosition = tank_.position()},
                         currentTime);
    return true;
}

std::optional<std::size_t> PlayerShield::firstEnemyOverlappingShield() const
{
    const double reach = EnemyActor::radius + presentation().collisionRadius();
    const std::span<const EnemyActor> actors = enemies_.actors();
    for (std::size_t index = 0; index < actors.size(); ++index) {
        if (distance(actors[index].position(), tank_.position()) <= reach)
            return index;
    }
    return std::nullopt;
}

}  // namespace vxm
