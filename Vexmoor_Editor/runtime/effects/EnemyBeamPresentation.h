#pragma once

#include "Platform/base/Uuid.h"
#include "Platform/scene/SpriteNode.h"
#include "VXMMapCore/model/MapFacing.h"
#include "Vexmoor_Editor/runtime/effects/EnemyBeamGeometry.h"

#include <cstdint>

namespace vxm {

/// The beam of one arriving enemy: a single sprite that the beam shader draws until a plain sprite takes over.
class EnemyBeamPresentation {
public:
    /// A repeatable seed that differs for each member of a trigger's group.
    static std::uint32_t seed(const Uuid& trigger, Int memberIndex);

    /// The texture must be at most 16 pixels a side. The node is not added to any parent.
    EnemyBeamPresentation(const TexturePtr& texture, MapFacing facing, std::uint32_t seed, ShaderPtr shader,
                          Point destination, Rect viewport, double progress = 0);

    const std::shared_ptr<SpriteNode>& node() const { return node_; }
    const EnemyBeamGeometry& geometry() const { return geometry_; }
    double progress() const { return progress_; }
    bool isRemoved() const { return isRemoved_; }

    /// The progress runs from 0 to 1 and never backward.
    void advance(double progress);
    /// Takes the node out of the scene for good. Allowed once.
    void remove();

private:
    void setShaderInputs(std::uint32_t seed);
    void becomePlainSprite();

    EnemyBeamGeometry geometry_;
    std::shared_ptr<SpriteNode> node_;
    double progress_ = 0;
    bool isRemoved_ = false;
};

}  // namespace vxm
