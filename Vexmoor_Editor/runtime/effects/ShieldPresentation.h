#pragma once

#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/runtime/effects/ShieldEffectNodes.h"

namespace vxm {

/// All that is seen of the player's shield: its sprite, and the effects that ride on the tank. The shield's rules
/// say when each look begins; each one ends whichever came before it.
class ShieldPresentation {
public:
    /// The shield's size, in tanks.
    static constexpr double sizeFactor = 4;
    /// Where shots meet the shield, relative to its width.
    static constexpr double collisionRadiusFactor = 0.28125;
    static constexpr double restingAlpha = 0.5;

    /// Adds the dark sprite beside the tank, which must have a parent, and the effects' container to the tank.
    ShieldPresentation(TexturePtr shieldTexture, SpriteNode& tank);

    /// It is the caller's to move, and to give a body.
    const std::shared_ptr<SpriteNode>& sprite() const { return sprite_; }
    const NodePtr& effectContainer() const { return effectContainer_; }
    double collisionRadius() const { return collisionRadiusFactor * sprite_->size().width; }

    /// Shows nothing: while the tank assembles, after a refused return, and once the shield has ended.
    void darken();
    /// The first appearance, around the assembled tank.
    void beginEntryFade();
    /// `direction` points from the tank to where the hit came from; zero is taken as up.
    void beginLoss(Vector direction);
    void beginReturn();
    /// The caller keeps the return's clock, which runs to `ShieldReturnNode::duration`.
    void showReturn(double elapsed);
    /// The white flash with which a returned shield locks on.
    void beginLockFlash();

    /// Runs the entry fade, the loss and the lock flash on by one frame's seconds.
    void advance(double elapsed);
    /// Keeps the effects upright; call it after the tank has turned.
    void alignEffectContainer();

private:
    enum class Animation { none, entryFade, loss, lockFlash };

    void begin(Animation animation);
    void applyAppearance(double alpha, BlendMode blendMode);
    void advanceEntryFade();
    void advanceLoss();
    void advanceLockFlash();

    std::shared_ptr<SpriteNode> sprite_;
    NodePtr effectContainer_;
    std::shared_ptr<ShieldLossNode> loss_;
    std::shared_ptr<ShieldReturnNode> return_;
    Animation animation_ = Animation::none;
    double animationTime_ = 0;
};

}  // namespace vxm
