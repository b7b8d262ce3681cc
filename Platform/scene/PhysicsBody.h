#pragma once

#include "Platform/base/Geometry.h"

#include <cstdint>
#include <memory>

namespace vxm {

class Node;
class PhysicsBody;

using PhysicsBodyPtr = std::shared_ptr<PhysicsBody>;

/// A node's solid shape, centred on its origin.
///
/// Bodies slide on a table: there is no gravity, friction, bounce, damping or spin, and a node's rotation and scale
/// do not change the shape. The masks are one-sided. A body is pushed by another when it is dynamic and its collision
/// mask holds the other's category; a contact is reported when either contact mask holds the other's category.
class PhysicsBody : public std::enable_shared_from_this<PhysicsBody> {
public:
    enum class Shape { circle, rectangle, boundary };

    /// Prefer `circle`, `rectangle` and `boundary`.
    PhysicsBody(Shape shape, Rect bounds);
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    /// Dynamic at first.
    static PhysicsBodyPtr circle(double radius);
    /// Never moved by the simulation.
    static PhysicsBodyPtr rectangle(Size size);
    /// Walls around `inside` (in the node's coordinates), solid outwards. Never moved by the simulation.
    static PhysicsBodyPtr boundary(Rect inside);

    Shape shape() const { return shape_; }
    /// The shape's rectangle in the node's coordinates.
    Rect bounds() const { return bounds_; }
    /// Null once the node has been destroyed or given another body.
    Node* node() const { return node_; }

    bool isDynamic() const { return isDynamic_; }
    /// Only circles can be dynamic.
    void setDynamic(bool isDynamic);
    /// Every body is swept against static ones. This sweeps it against dynamic ones too, as a bullet needs.
    bool usesPreciseCollisionDetection() const { return isPrecise_; }
    void setUsesPreciseCollisionDetection(bool isPrecise);
    /// Points a second. It stays until it is set again or the body is pushed.
    Vector velocity() const { return velocity_; }
    void setVelocity(Vector velocity) { velocity_ = velocity; }

    /// All bits at first.
    std::uint32_t categoryBitMask() const { return category_; }
    void setCategoryBitMask(std::uint32_t mask) { setMasks(mask, collision_, contactTest_); }
    /// All bits at first.
    std::uint32_t collisionBitMask() const { return collision_; }
    void setCollisionBitMask(std::uint32_t mask) { setMasks(category_, mask, contactTest_); }
    /// No bits at first.
    std::uint32_t contactTestBitMask() const { return contactTest_; }
    void setContactTestBitMask(std::uint32_t mask) { setMasks(category_, collision_, mask); }
    void setMasks(std::uint32_t category, std::uint32_t collision, std::uint32_t contactTest);

    bool isPushedBy(const PhysicsBody& other) const { return isDynamic_ && (collision_ & other.category_) != 0; }
    bool reportsContactWith(const PhysicsBody& other) const
    {
        return (contactTest_ & other.category_) != 0 || (other.contactTest_ & category_) != 0;
    }

private:
    friend class Node;

    void didChange();

    Shape shape_;
    Rect bounds_;
    bool isDynamic_;
    bool isPrecise_ = false;
    Vector velocity_;
    std::uint32_t category_ = UINT32_MAX;
    std::uint32_t collision_ = UINT32_MAX;
    std::uint32_t contactTest_ = 0;
    Node* node_ = nullptr;
};

}  // namespace vxm
