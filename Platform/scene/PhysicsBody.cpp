#include "Platform/scene/PhysicsBody.h"

#include "Platform/base/Fatal.h"
#include "Platform/scene/Scene.h"

namespace vxm {

PhysicsBody::PhysicsBody(Shape shape, Rect bounds) : shape_(shape), bounds_(bounds), isDynamic_(shape == Shape::circle)
{
}

PhysicsBodyPtr PhysicsBody::circle(double radius)
{
    return std::make_shared<PhysicsBody>(Shape::circle, Rect{-radius, -radius, 2 * radius, 2 * radius});
}

PhysicsBodyPtr PhysicsBody::rectangle(Size size)
{
    const Rect bounds{-size.width / 2, -size.height / 2, size.width, size.height};
    return std::make_shared<PhysicsBody>(Shape::rectangle, bounds);
}

PhysicsBodyPtr PhysicsBody::boundary(Rect inside)
{
    return std::make_shared<PhysicsBody>(Shape::boundary, inside);
}

void PhysicsBody::setDynamic(bool isDynamic)
{
    require(!isDynamic || shape_ == Shape::circle, "Only a circular physics body can be dynamic");
    isDynamic_ = isDynamic;
    didChange();
}

void PhysicsBody::setUsesPreciseCollisionDetection(bool isPrecise)
{
    isPrecise_ = isPrecise;
    didChange();
}

void PhysicsBody::setMasks(std::uint32_t category, std::uint32_t collision, std::uint32_t contactTest)
{
    if (category == category_ && collision == collision_ && contactTest == contactTest_)
        return;
    category_ = category;
    collision_ = collision;
    contactTest_ = contactTest;
    didChange();
}

void PhysicsBody::didChange()
{
    if (node_ && node_->scene())
        node_->scene()->physicsWorld().bodyDidChange(*this);
}

}  // namespace vxm
