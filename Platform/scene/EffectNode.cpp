#include "Platform/scene/EffectNode.h"

namespace vxm {

EffectNode::EffectNode() : Node(Kind::effect) {}

NodePtr EffectNode::copyWithoutChildren() const
{
    return std::make_shared<EffectNode>(*this);
}

}  // namespace vxm
