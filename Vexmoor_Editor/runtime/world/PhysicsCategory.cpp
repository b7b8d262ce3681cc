#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"

namespace vxm {

PhysicsBodyPtr makeDynamicCircle(double radius, PhysicsMasks masks)
{
    PhysicsBodyPtr body = PhysicsBody::circle(radius);
    masks.applyTo(*body);
    return body;
}

PhysicsBodyPtr makeStaticCircle(double radius, PhysicsMasks masks)
{
    PhysicsBodyPtr body = makeDynamicCircle(radius, masks);
    body->setDynamic(false);
    return body;
}

NodePtr addSolidRect(Node& parent, const Rect& rect, PhysicsMasks masks)
{
    PhysicsBodyPtr body = PhysicsBody::rectangle(rect.size());
    masks.applyTo(*body);
    auto node = std::make_shared<Node>();
    node->setPosition(rect.center());
    node->setPhysicsBody(std::move(body));
    parent.addChild(node);
    return node;
}

PhysicsBody* firstBody(const PhysicsContact& contact, std::uint32_t categories)
{
    for (PhysicsBody* body : {contact.bodyA.get(), contact.bodyB.get()}) {
        if (body->categoryBitMask() & categories)
            return body;
    }
    return nullptr;
}

NodePtr liveNode(const PhysicsContact& contact, std::uint32_t categories)
{
    const PhysicsBody* body = firstBody(contact, categories);
    return body && body->node() && body->node()->parent() ? body->node()->shared_from_this() : nullptr;
}

}  // namespace vxm
