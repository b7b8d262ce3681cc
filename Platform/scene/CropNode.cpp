#include "Platform/scene/CropNode.h"

namespace vxm {

CropNode::CropNode(Rect cropRect) : Node(Kind::crop), cropRect_(cropRect) {}

NodePtr CropNode::copyWithoutChildren() const
{
    return std::make_shared<CropNode>(*this);
}

}  // namespace vxm
