#include "Vexmoor_Editor/frontend/previews/ShatterNodes.h"

namespace vxm {
namespace {

constexpr double fragmentZPosition = 20;
constexpr double flashZPosition = 21;

EnemyShatter::Plan makePlan(const SpriteNode& victim, const ShatterNodes::Destruction& destruction)
{
    RandomGenerator generator(destruction.seed);
    return EnemyShatter::makePlan(victim, destruction.direction, destruction.palette, generator);
}

}  // namespace

ShatterNodes::ShatterNodes(PreviewStage& stage, const SpriteNode& victim, const Destruction& destruction)
    : plan_(makePlan(victim, destruction)),
      startTime_(destruction.time),
      flash_(EnemyShatter::makeFlashSprite(plan_.flash, victim.texture()))
{
    const auto add = [&stage](const NodePtr& sprite, std::string_view role, double zPosition) {
        sprite->setName(stage.name(role));
        sprite->setZPosition(zPosition);
        stage.content().addChild(sprite);
    };
    for (const EnemyShatter::FragmentPlan& fragment : plan_.fragments)
        add(fragments_.emplace_back(EnemyShatter::makeFragmentSprite(fragment)), "Fragment", fragmentZPosition);
    add(flash_, "Flash", flashZPosition);
}

void ShatterNodes::render(double time)
{
    const bool hasBegun = time >= startTime_;
    for (std::size_t index = 0; index < fragments_.size(); ++index) {
        const EnemyShatter::FragmentPlan& fragment = plan_.fragments[index];
        const EnemyShatter::FragmentState state = fragment.state(elapsed(time, fragment.lifetime));
        fragments_[index]->setPosition(state.position);
        fragments_[index]->setHidden(!hasBegun || !state.isVisible);
    }

    const auto flash =
        hasBegun ? plan_.flash.evaluate(elapsed(time, plan_.flash.duration)) : EnemyShatter::FlashState{};
    flash_->setAlpha(flash.alpha);
    flash_->setScale(flash.scale);
    flash_->setHidden(!flash.isVisible);
}

/// Reaches `lifetime` exactly when the loop reaches the start plus that lifetime, however the subtraction rounds.
double ShatterNodes::elapsed(double time, double lifetime) const
{
    if (time >= startTime_ + lifetime)
        return lifetime;
    return std::clamp(time - startTime_, 0.0, std::nextafter(lifetime, 0.0));
}

}  // namespace vxm
