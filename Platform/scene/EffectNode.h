#pragma once

#include "Platform/scene/Node.h"
#include "Platform/scene/Shader.h"

namespace vxm {

/// Draws its descendants into a picture, and shows that through its shader. The painter draws the picture again
/// whenever what it would show changes, which on a frame is as if it were drawn afresh.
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
