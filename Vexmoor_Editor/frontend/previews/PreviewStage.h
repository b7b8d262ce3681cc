#pragma once

#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/frontend/previews/UpgradePreviewRendering.h"
#include "Vexmoor_Editor/runtime/effects/Projectile.h"

#include <string>

namespace vxm {

/// The backdrop on which a preview plays, and the making of its actors.
class PreviewStage {
public:
    /// Whether the actors are cut off at the interior's edge.
    enum class Cropping { none, toInterior };

    static constexpr Size tankSize{16, 16};
    static constexpr double facingRight = spriteRotation(0);
    static constexpr double facingLeft = spriteRotation(pi);

    /// The previews in which the player shoots have the tank here, facing right.
    static constexpr Point shooterPosition{-136, 0};
    static constexpr Point muzzle = shooterPosition + Vector{tankSize.width / 2, 0};
    /// Where a shot that meets nothing ends.
    static constexpr Point farSide{131.2, 0};
    /// That of the default tank, whatever the campaign's is, since the loops are timed by it.
    static constexpr double shotSpeed = 288;

    static ProjectileFlight flightLeavingAt(double startTime, Point origin, Point target);
    static ProjectileFlight flightArrivingAt(double impactTime, Point origin, Point target);

    /// Nodes are named `namePrefix` and their role; `context` names the preview in messages.
    PreviewStage(std::string namePrefix, std::string context, Cropping cropping = Cropping::none);

    const NodePtr& root() const { return root_; }
    /// The actors' parent.
    Node& content() const { return *content_; }
    const std::string& context() const { return context_; }
    std::string name(std::string_view role) const { return namePrefix_ + std::string(role); }

    std::shared_ptr<SpriteNode> addSprite(std::string_view role, TexturePtr texture, Size size, Point position,
                                          double zPosition);
    /// A sprite of a tank's size.
    std::shared_ptr<SpriteNode> addActor(std::string_view role, TexturePtr texture, Point position,
                                         double rotation = 0);
    /// The player's tank at `shooterPosition`, above its own shots.
    void addShooter(std::string_view role, TexturePtr texture);

private:
    std::string namePrefix_;
    std::string context_;
    NodePtr root_ = std::make_shared<Node>();
    NodePtr content_ = root_;
};

/// A preview that plays on a stage of its own.
class StagedUpgradePreview : public UpgradePreviewRendering {
public:
    const NodePtr& node() const final { return stage_.root(); }
    void render(double loopTime) final;

protected:
    explicit StagedUpgradePreview(PreviewStage stage) : stage_(std::move(stage)) {}

    PreviewStage& stage() { return stage_; }

private:
    /// The time lies in the loop.
    virtual void pose(double time) = 0;

    PreviewStage stage_;
};

}  // namespace vxm
