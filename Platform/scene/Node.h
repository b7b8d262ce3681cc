#pragma once

#include "Platform/base/Geometry.h"
#include "Platform/scene/Action.h"
#include "Platform/scene/Transform.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vxm {

class ActionList;
class Node;
class PhysicsBody;
class Scene;

using NodePtr = std::shared_ptr<Node>;

/// How a node's colour meets what is already drawn.
enum class BlendMode { alpha, add };

/// An element of a scene's tree. By itself it draws nothing: it groups and places its children.
///
/// Make nodes with `std::make_shared`. A parent owns its children; a subclass may add children in its constructor.
/// Coordinates are points with y up. Nodes are drawn in order of their z positions summed through their parents, and
/// in tree order (a parent, then its children) where those are equal.
class Node : public std::enable_shared_from_this<Node> {
public:
    /// Which of the layer's own classes a node is or derives from.
    enum class Kind { group, sprite, floor, shape, label, emitter, crop, effect, tileLayer };

    Node();
    virtual ~Node();
    Node& operator=(const Node&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Placement, relative to the parent.

    Point position() const { return position_; }
    void setPosition(Point position);
    double zPosition() const { return zPosition_; }
    void setZPosition(double zPosition) { zPosition_ = zPosition; }
    /// Radians, counterclockwise.
    double zRotation() const { return zRotation_; }
    void setZRotation(double radians);
    double xScale() const { return xScale_; }
    double yScale() const { return yScale_; }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double xScale, double yScale);

    // Inherited by all descendants.

    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    /// A hidden subtree is not drawn; its actions and bodies carry on.
    bool isHidden() const { return isHidden_; }
    void setHidden(bool isHidden) { isHidden_ = isHidden; }
    /// The rate of actions and emitters. The physics world has a speed of its own.
    double speed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }
    double inheritedSpeed() const;

    // The tree.

    Node* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    /// Copy the list before a loop that adds or removes children.
    const std::vector<NodePtr>& children() const { return children_; }
    /// The child must not have a parent.
    void addChild(NodePtr child);
    /// Makes a child and adds it: `auto title = root->add<LabelNode>(font, "PAUSED");`.
    template <typename T = Node, typename... Arguments>
    std::shared_ptr<T> add(Arguments&&... arguments)
    {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }
    /// Destroys the node unless something else owns it. Its actions wait until it is in a scene again.
    void removeFromParent();
    void removeAllChildren();
    /// The first child of that name, or null.
    NodePtr childNamed(std::string_view name) const;
    /// The first node of that name anywhere below, in tree order, or null.
    NodePtr descendantNamed(std::string_view name) const;
    /// The same, but null too when that node is not a `T`.
    template <typename T>
    std::shared_ptr<T> descendantNamed(std::string_view name) const
    {
        return std::dynamic_pointer_cast<T>(descendantNamed(name));
    }
    bool isDescendantOf(const Node& ancestor) const;
    /// A copy of the subtree's look: without bodies, actions and particles, and of the layer's own classes only.
    NodePtr copy() const;

    // Geometry.

    /// From this node's coordinates to its parent's.
    Transform transform() const;
    /// From this node's coordinates to those of another node of the same tree.
    Transform transformTo(const Node& other) const;
    Point convertTo(Point point, const Node& other) const { return transformTo(other).apply(point); }
    Point convertFrom(Point point, const Node& other) const { return other.convertTo(point, *this); }
    /// What the node itself draws, in its own coordinates; none when it draws nothing.
    virtual std::optional<Rect> contentBounds() const { return std::nullopt; }
    /// The upright rectangle around the content, in the parent's coordinates. Without content, the bare position.
    Rect frame() const;
    /// The content of this node and of its descendants that are not hidden, as cropped, in its own coordinates.
    std::optional<Rect> subtreeBounds() const;

    // Actions.

    /// An action under a key replaces the one that runs under it. Its time counts from the scene's current frame.
    void run(Action action, std::string key = {});
    bool hasAction(std::string_view key) const;
    bool hasActions() const;
    void removeAction(std::string_view key);
    void removeAllActions();

    // Physics.

    const std::shared_ptr<PhysicsBody>& physicsBody() const { return physicsBody_; }
    /// The body takes part in the simulation while the node is in a scene. Null removes it.
    void setPhysicsBody(std::shared_ptr<PhysicsBody> body);

protected:
    explicit Node(Kind kind);
    /// Takes the placement and look, and nothing of the tree.
    Node(const Node& other);

    /// Subclasses call this when `contentBounds` changes.
    void contentBoundsDidChange();

private:
    friend class Scene;

    virtual NodePtr copyWithoutChildren() const;
    /// A child came, went, or has another frame.
    virtual void childrenDidChange() {}

    void transformDidChange();
    void markBodiesMoved(const Node& space);
    void moveToScene(Scene* scene);
    Transform transformToAncestor(const Node* ancestor) const;

    Kind kind_;
    bool isHidden_ = false;
    Point position_;
    double zPosition_ = 0;
    double zRotation_ = 0;
    double xScale_ = 1;
    double yScale_ = 1;
    double alpha_ = 1;
    double speed_ = 1;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<NodePtr> children_;
    std::unique_ptr<ActionList> actions_;
    std::shared_ptr<PhysicsBody> physicsBody_;
    std::string name_;
};

}  // namespace vxm
