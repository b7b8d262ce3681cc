#include "Platform/scene/ShapeNode.h"

namespace vxm {

ShapeNode::ShapeNode(Path path) : Node(Kind::shape), path_(std::move(path)) {}

std::optional<Rect> ShapeNode::contentBounds() const
{
    const std::optional<Rect> bounds = path_.bounds();
    if (!bounds || strokeColor_.alpha <= 0)
        return bounds;
    return bounds->inset(-lineWidth_ / 2, -lineWidth_ / 2);
}

NodePtr ShapeNode::copyWithoutChildren() const
{
    return std::make_shared<ShapeNode>(*this);
}

}  // namespace vxm
