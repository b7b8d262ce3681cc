#pragma once

#include "Platform/scene/Node.h"

namespace vxm {

/// Shows its descendants only inside a rectangle. They keep their place in the scene's z order.
class CropNode : public Node {
public:
    explicit CropNode(Rect cropRect = {});

    /// In the node's own coordinates. Under a rotation, the upright rectangle around it crops.
    Rect cropRect() const { return cropRect_; }
    void setCropRect(Rect cropRect) { cropRect_ = cropRect; }

private:
    NodePtr copyWithoutChildren() const override;

    Rect cropRect_;
};

}  // namespace vxm
