#include "Vexmoor_Editor/runtime/effects/ShieldPresentation.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"

namespace vxm {
namespace {

constexpr double entryFadeDuration = 0.15;
constexpr double lockFlashDuration = 1 / effectFrameRate;

}  // namespace

ShieldPresentation::ShieldPresentation(TexturePtr shieldTexture, SpriteNode& tank)
{
    require(tank.parent() != nullptr, "Player shield installation requires an installed tank");
    sprite_ = tank.parent()->add<SpriteNode>(std::move(shieldTexture), tank.size() * sizeFactor);
    sprite_->setName("player-shield");
    sprite_->setPosition(tank.position());
    sprite_->setZPosition(tank.zPosition() + 1);

    effectContainer_ = tank.add();
    effectContainer_->setName("player-shield-effects");
    effectContainer_->setZPosition(1);
    darken();
}

void ShieldPresentation::darken()
{
    begin(Animation::none);
}

void ShieldPresentation::beginEntryFade()
{
    begin(Animation::entryFade);
}

void ShieldPresentation::beginLoss(Vector direction)
{
    begin(Animation::loss);
    const Vector hitSide = direction == Vector{} ? Vector{0, 1} : direction;
    const ShieldLoss::Plan plan = ShieldLoss::makePlan(sprite_->size(), collisionRadius(), hitSide);
    loss_ = effectContainer_->add<ShieldLossNode>(plan, sprite_->texture(), "shieldLoss");
}

void ShieldPresentation::beginReturn()
{
    darken();
    return_ = effectContainer_->add<ShieldReturnNode>(sprite_->size(), sprite_->texture());
}

void ShieldPresentation::showReturn(double elapsed)
{
    require(return_ != nullptr, "Shield return advanced outside the returning state");
    return_->show(elapsed);
}

void ShieldPresentation::beginLockFlash()
{
    begin(Animation::lockFlash);
    applyAppearance(1, BlendMode::add);
}

void ShieldPresentation::advance(double elapsed)
{
    if (!isFiniteNonNegative(elapsed))
        fatal("Shield presentation received invalid elapsed time " + text::describe(elapsed));
    alignEffectContainer();
    animationTime_ += elapsed;
    switch (animation_) {
    case Animation::none: break;
    case Animation::entryFade: return advanceEntryFade();
    case Animation::loss: return advanceLoss();
    case Animation::lockFlash: return advanceLockFlash();
    }
}

void ShieldPresentation::alignEffectContainer()
{
    if (const Node* tank = effectContainer_->parent())
        effectContainer_->setZRotation(-tank->zRotation());
}

void ShieldPresentation::begin(Animation animation)
{
    animation_ = animation;
    animationTime_ = 0;
    effectContainer_->removeAllChildren();
    loss_.reset();
    return_.reset();
    applyAppearance(0, BlendMode::alpha);
    alignEffectContainer();
}

void ShieldPresentation::applyAppearance(double alpha, BlendMode blendMode)
{
    sprite_->setColorBlendFactor(blendMode == BlendMode::add ? 1 : 0);
    sprite_->setBlendMode(blendMode);
    sprite_->setAlpha(alpha);
}

void ShieldPresentation::advanceEntryFade()
{
    sprite_->setAlpha(restingAlpha * clamp01(animationTime_ / entryFadeDuration));
    if (animationTime_ >= entryFadeDuration)
        animation_ = Animation::none;
}

void ShieldPresentation::advanceLoss()
{
    const ShieldLoss::State state = ShieldLoss::evaluate(loss_->plan(), animationTime_);
    if (state.isComplete)
        darken();
    else
        loss_->apply(state);
}

void ShieldPresentation::advanceLockFlash()
{
    if (animationTime_ < lockFlashDuration)
        return;
    animation_ = Animation::none;
    applyAppearance(restingAlpha, BlendMode::alpha);
}

}  // namespace vxm
