#include "Platform/scene/FloorNode.h"

#include "Platform/base/Fatal.h"

namespace vxm {

FloorNode::FloorNode(TexturePtr texture, Rect area) : Node(Kind::floor), texture_(std::move(texture)), area_(area)
{
    require(texture_ && texture_->showsWholeImage(), "A floor requires a texture of a whole image");
}

NodePtr FloorNode::copyWithoutChildren() const
{
    return std::make_shared<FloorNode>(*this);
}

}  // namespace vxm
