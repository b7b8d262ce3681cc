#pragma once

#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/resources/PreparedGameplayAssets.h"

namespace vxm {

/// One pixel of the tank, on its bent and jittering way between the edge of the view and its place.
class TankAssemblyParticle {
public:
    /// The path depends only on the arguments, so the tank comes apart the way it was built.
    TankAssemblyParticle(const TankTexturePixel& pixel, std::size_t index, const SpriteNode& tank, Size visibleSize);

    const std::shared_ptr<SpriteNode>& node() const { return node_; }
    /// From 0, just outside the view, to 1, exactly on the pixel's place.
    void place(double progress) const { node_->setPosition(position(progress)); }

private:
    Point position(double progress) const;

    std::shared_ptr<SpriteNode> node_;
    Point start_;
    Point control_;
    Point destination_;
    Vector perpendicular_;
    double delay_;
    double jitterAmplitude_;
    double jitterFrequency_;
    double jitterPhase_;
};

}  // namespace vxm
