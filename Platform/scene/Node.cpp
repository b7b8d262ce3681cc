#include "Platform/scene/Node.h"

#include "Platform/base/Fatal.h"
#include "Platform/scene/ActionList.h"
#include "Platform/scene/CropNode.h"
#include "Platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vxm {

Node::Node() : Node(Kind::group) {}

Node::Node(Kind kind) : kind_(kind) {}

Node::Node(const Node& other)
    : enable_shared_from_this(other),
      kind_(other.kind_),
      isHidden_(other.isHidden_),
      position_(other.position_),
      zPosition_(other.zPosition_),
      zRotation_(other.zRotation_),
      xScale_(other.xScale_),
      yScale_(other.yScale_),
      alpha_(other.alpha_),
      speed_(other.speed_),
      name_(other.name_)
{
}

Node::~Node()
{
    for (const NodePtr& child : children_)
        child->parent_ = nullptr;
    if (physicsBody_)
        physicsBody_->node_ = nullptr;
}

void Node::setPosition(Point position)
{
    if (std::exchange(position_, position) != position)
        transformDidChange();
}

void Node::setZRotation(double radians)
{
    if (std::exchange(zRotation_, radians) != radians)
        transformDidChange();
}

void Node::setScale(double xScale, double yScale)
{
    if (xScale == xScale_ && yScale == yScale_)
        return;
    xScale_ = xScale;
    yScale_ = yScale;
    transformDidChange();
}

double Node::inheritedSpeed() const
{
    return parent_ ? speed_ * parent_->inheritedSpeed() : speed_;
}

void Node::addChild(NodePtr child)
{
    require(child && !child->parent_, "A new child must be a node without a parent");
    require(child.get() != this && !isDescendantOf(*child), "A node cannot be its own descendant");
    Node& added = *child;
    added.parent_ = this;
    children_.push_back(std::move(child));
    childrenDidChange();
    contentBoundsDidChange();
    added.moveToScene(scene_);
}

void Node::removeFromParent()
{
    if (!parent_)
        return;
    moveToScene(nullptr);
    Node& parent = *std::exchange(parent_, nullptr);
    const auto place = std::ranges::find(parent.children_, this, &NodePtr::get);
    const NodePtr keptUntilReturn = std::move(*place);
    parent.children_.erase(place);
    parent.childrenDidChange();
}

void Node::removeAllChildren()
{
    const std::vector<NodePtr> removed = std::exchange(children_, {});
    for (const NodePtr& child : removed) {
        child->moveToScene(nullptr);
        child->parent_ = nullptr;
    }
    childrenDidChange();
}

NodePtr Node::childNamed(std::string_view name) const
{
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : *found;
}

NodePtr Node::descendantNamed(std::string_view name) const
{
    for (const NodePtr& child : children_) {
        if (child->name_ == name)
            return child;
        if (NodePtr found = child->descendantNamed(name))
            return found;
    }
    return nullptr;
}

bool Node::isDescendantOf(const Node& ancestor) const
{
    return parent_ && (parent_ == &ancestor || parent_->isDescendantOf(ancestor));
}

NodePtr Node::copy() const
{
    NodePtr twin = copyWithoutChildren();
    twin->children_.reserve(children_.size());
    for (const NodePtr& child : children_)
        twin->addChild(child->copy());
    return twin;
}

NodePtr Node::copyWithoutChildren() const
{
    return NodePtr(new Node(*this));
}

Transform Node::transform() const
{
    if (zRotation_ == 0)
        return {xScale_, 0, 0, yScale_, position_.x, position_.y};
    const double cosine = std::cos(zRotation_);
    const double sine = std::sin(zRotation_);
    return {cosine * xScale_, sine * xScale_, -sine * yScale_, cosine * yScale_, position_.x, position_.y};
}

// Going no higher than the common ancestor keeps a camera's translation, and its rounding, out of the result.
Transform Node::transformTo(const Node& other) const
{
    const Node* common = &other;
    while (common && common != this && !isDescendantOf(*common))
        common = common->parent_;
    const Transform up = transformToAncestor(common);
    return common == &other ? up : other.transformToAncestor(common).inverted() * up;
}

Transform Node::transformToAncestor(const Node* ancestor) const
{
    Transform result;
    for (const Node* node = this; node != ancestor; node = node->parent_)
        result = node->transform() * result;
    return result;
}

Rect Node::frame() const
{
    return transform().apply(contentBounds().value_or(Rect{}));
}

std::optional<Rect> Node::subtreeBounds() const
{
    std::optional<Rect> bounds = contentBounds();
    for (const NodePtr& child : children_) {
        if (const auto childBounds = child->isHidden_ ? std::nullopt : child->subtreeBounds()) {
            const Rect placed = child->transform().apply(*childBounds);
            bounds = bounds ? bounds->united(placed) : placed;
        }
    }
    if (!bounds || kind_ != Kind::crop)
        return bounds;
    const Rect cropped = bounds->intersection(static_cast<const CropNode&>(*this).cropRect());
    return cropped.isEmpty() ? std::nullopt : std::optional(cropped);
}

void Node::run(Action action, std::string key)
{
    if (!actions_)
        actions_ = std::make_unique<ActionList>();
    actions_->add(std::move(action), std::move(key), scene_ ? scene_->frameNumber_ : 0);
    if (scene_)
        scene_->noteActions(*this);
}

bool Node::hasAction(std::string_view key) const
{
    return actions_ && actions_->contains(key);
}

bool Node::hasActions() const
{
    return actions_ && !actions_->empty();
}

void Node::removeAction(std::string_view key)
{
    if (actions_)
        actions_->remove(key);
}

void Node::removeAllActions()
{
    if (actions_)
        actions_->clear();
}

void Node::setPhysicsBody(std::shared_ptr<PhysicsBody> body)
{
    if (body == physicsBody_)
        return;
    require(!body || !body->node_, "A physics body cannot belong to two nodes");
    if (physicsBody_) {
        if (scene_)
            scene_->physicsWorld().remove(*physicsBody_);
        physicsBody_->node_ = nullptr;
    }
    physicsBody_ = std::move(body);
    if (physicsBody_) {
        physicsBody_->node_ = this;
        if (scene_)
            scene_->physicsWorld().add(*physicsBody_);
    }
}

void Node::contentBoundsDidChange()
{
    if (parent_)
        parent_->childrenDidChange();
}

void Node::transformDidChange()
{
    contentBoundsDidChange();
    if (scene_ && scene_->physicsWorld().isInUse())
        markBodiesMoved(scene_->physicsWorld().space());
}

void Node::markBodiesMoved(const Node& space)
{
    if (this == &space)
        return;
    if (physicsBody_)
        physicsBody_->didChange();
    for (const NodePtr& child : children_)
        child->markBodiesMoved(space);
}

void Node::moveToScene(Scene* scene)
{
    if (scene == scene_)
        return;
    if (scene_)
        scene_->nodeWillLeave(*this);
    scene_ = scene;
    if (scene_)
        scene_->nodeDidEnter(*this);
    for (const NodePtr& child : children_)
        child->moveToScene(scene);
}

}  // namespace vxm
