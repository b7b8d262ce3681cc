#include "Vexmoor_Editor/runtime/effects/ShieldEffectNodes.h"

namespace vxm {
namespace {

using namespace ShieldLoss;

std::shared_ptr<SpriteNode> addSprite(Node& parent, const VisualPlan& plan, const TexturePtr& shieldTexture,
                                      std::string name)
{
    auto sprite = parent.add<SpriteNode>(plan.color, plan.size);
    if (plan.textureRole != TextureRole::solid)
        sprite->setTexture(shieldTexture->subTexture(plan.normalizedRect, plan.filteringMode));
    sprite->setName(std::move(name));
    sprite->setPosition(plan.position);
    sprite->setColorBlendFactor(plan.colorBlendFactor);
    sprite->setBlendMode(plan.blendMode);
    sprite->setZPosition(plan.zPosition);
    return sprite;
}

void restyle(SpriteNode& sprite, const VisualState& state)
{
    sprite.setPosition(state.position);
    sprite.setAlpha(state.alpha);
    sprite.setColor(state.color);
    sprite.setColorBlendFactor(state.colorBlendFactor);
    sprite.setBlendMode(state.blendMode);
    sprite.setHidden(!state.isVisible);
}

}  // namespace

ShieldLossNode::ShieldLossNode(const Plan& plan, const TexturePtr& shieldTexture, const std::string& namePrefix)
    : plan_(plan),
      flash_(addSprite(*this, plan.flash, shieldTexture, namePrefix + "Flash")),
      hotspot_(addSprite(*this, plan.hotspot, shieldTexture, namePrefix + "Hotspot"))
{
    for (std::size_t index = 0; index < sliceCount; ++index)
        slices_[index] = addSprite(*this, plan.slices[index].visual, shieldTexture, namePrefix + "Slice");
    for (std::size_t index = 0; index < fragmentCount; ++index)
        fragments_[index] = addSprite(*this, plan.fragments[index].visual, shieldTexture, namePrefix + "Fragment");
    apply(evaluate(plan, 0));
}

void ShieldLossNode::apply(const State& state)
{
    restyle(*flash_, state.flash);
    restyle(*hotspot_, state.hotspot);
    for (std::size_t index = 0; index < sliceCount; ++index)
        restyle(*slices_[index], state.slices[index]);
    for (std::size_t index = 0; index < fragmentCount; ++index)
        restyle(*fragments_[index], state.fragments[index]);
}

ShieldReturnNode::ShieldReturnNode(Size shieldSize, const TexturePtr& shieldTexture) : plans_(slicePlans(shieldSize))
{
    for (std::size_t index = 0; index < sliceCount; ++index)
        slices_[index] = addSprite(*this, plans_[index].visual, shieldTexture, "shieldReturnSlice");
    show(0);
}

void ShieldReturnNode::show(double elapsed)
{
    constexpr Int joinedFrame = 3;
    constexpr double brightSliceBlend = 0.3;

    const Int frame = std::min(saturatingInt(elapsed * effectFrameRate), joinedFrame);
    const double apart = static_cast<double>(joinedFrame - frame) / joinedFrame;
    for (Int index = 0; index < std::ssize(slices_); ++index) {
        const auto& [visual, displacement] = plans_[index];
        // A bright strip and a missing one wander down the shield.
        const Int phase = index + frame;
        restyle(*slices_[index], {.position = {std::round(visual.position.x + apart * displacement), visual.position.y},
                                  .color = Color::white(),
                                  .colorBlendFactor = phase % 4 == 0 ? brightSliceBlend : 0,
                                  .blendMode = visual.blendMode,
                                  .isVisible = frame == joinedFrame || phase % 5 != 0});
    }
}

}  // namespace vxm
