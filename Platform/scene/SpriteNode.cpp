#include "Platform/scene/SpriteNode.h"

#include <utility>

namespace vxm {

SpriteNode::SpriteNode(Color color, Size size) : Node(Kind::sprite), size_(size), color_(color) {}

SpriteNode::SpriteNode(TexturePtr texture, Size size) : Node(Kind::sprite), texture_(std::move(texture)), size_(size) {}

SpriteNode::SpriteNode(const TexturePtr& texture) : SpriteNode(texture, texture ? texture->size() : Size{}) {}

void SpriteNode::setSize(Size size)
{
    if (std::exchange(size_, size) != size)
        contentBoundsDidChange();
}

void SpriteNode::setAnchorPoint(Point anchorPoint)
{
    if (std::exchange(anchorPoint_, anchorPoint) != anchorPoint)
        contentBoundsDidChange();
}

std::optional<Rect> SpriteNode::contentBounds() const
{
    return Rect{-anchorPoint_.x * size_.width, -anchorPoint_.y * size_.height, size_.width, size_.height};
}

NodePtr SpriteNode::copyWithoutChildren() const
{
    return std::make_shared<SpriteNode>(*this);
}

}  // namespace vxm
