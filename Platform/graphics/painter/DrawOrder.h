#pragma once

#include "Platform/graphics/PixelGeometry.h"
#include "Platform/scene/Node.h"

#include <vector>

namespace vxm::painter {

/// A node with all that it inherits worked out.
struct DrawItem {
    const Node* node = nullptr;
    /// From the node's coordinates (for an emitter, its target's) to the target's pixels.
    Transform transform;
    double z = 0;
    double alpha = 1;
    gl::PixelRect clip;
};

/// The descendants of `root.node` that draw something inside its clip, back to front. An effect node stands for its
/// whole subtree.
std::vector<DrawItem> drawOrder(const DrawItem& root);

/// The pixels whose centres lie in `rect`.
gl::PixelRect coveredPixels(const Rect& rect);
/// The pixels that `rect` touches.
gl::PixelRect touchedPixels(const Rect& rect);

}  // namespace vxm::painter
