#include "Vexmoor_Editor/presentation/crt/CRTInputResponder.h"

#include "Platform/scene/Node.h"

namespace vxm {
namespace {

template <class Visit>
void forEachResponder(Node& node, const Visit& visit)
{
    if (auto* responder = dynamic_cast<CRTInputResponder*>(&node))
        visit(*responder);
    for (const NodePtr& child : node.children())
        forEachResponder(*child, visit);
}

}  // namespace

void propagateInputOwner(PresentationInputOwner owner, Node& node)
{
    forEachResponder(node, [owner](CRTInputResponder& responder) {
        if (responder.followsPresentationInputSession)
            responder.setPresentationInputOwner(owner);
    });
}

void releasePointerCaptures(Node& node)
{
    forEachResponder(node, [](CRTInputResponder& responder) { responder.cancelPress(); });
}

}  // namespace vxm
