#pragma once

#include "Platform/scene/Node.h"
#include "Platform/scene/Shader.h"

namespace vxm {

/// Draws its descendants into a picture, afresh on every frame, and shows that through its shader.
///
/// The picture covers `subtreeBounds` in whole pixels of the target and takes this node's place in the z order.
/// Opaque and without a shader, it keeps that order and saves the cost of the picture.
class EffectNode : public Node, public Shaded {
public:
    EffectNode();

private:
    NodePtr copyWithoutChildren() const override;
};

}  // namespace vxm
