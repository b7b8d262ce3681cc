#pragma once

#include "Platform/scene/Node.h"
#include "Platform/scene/Texture.h"

namespace vxm {

/// A rectangle paved with an image at its natural size, from the top left corner; the right and bottom edges cut it.
class FloorNode : public Node {
public:
    /// `area` is in the node's own coordinates. The texture must show its whole image.
    FloorNode(TexturePtr texture, Rect area);

    const TexturePtr& texture() const { return texture_; }
    Rect area() const { return area_; }

    std::optional<Rect> contentBounds() const override { return area_; }

private:
    NodePtr copyWithoutChildren() const override;

    TexturePtr texture_;
    Rect area_;
};

}  // namespace vxm
