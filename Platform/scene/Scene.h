#pragma once

#include "Platform/base/Color.h"
#include "Platform/scene/Node.h"
#include "Platform/scene/PhysicsWorld.h"

#include <cstdint>

namespace vxm {

class EmitterNode;

/// The root of a tree of nodes, with its clock and its physics. Advancing it needs no window and draws nothing.
class Scene : public Node {
public:
    /// How the scene's size meets a viewport: stretched to it, or scaled evenly until it is covered, centred.
    enum class ScaleMode { fill, aspectFill };

    explicit Scene(Size size = {1, 1});
    ~Scene() override;

    Size size() const { return size_; }
    /// Calls `didChangeSize` when the size is another.
    void setSize(Size size);
    /// Where the origin lies in the scene's rectangle, in unit coordinates; the bottom left at first.
    Point anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Point anchorPoint) { anchorPoint_ = anchorPoint; }
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode scaleMode) { scaleMode_ = scaleMode; }
    /// For whoever clears the target; black at first.
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color) { backgroundColor_ = color; }

    /// The scene's rectangle in its own coordinates, which `frame` gives too.
    std::optional<Rect> contentBounds() const override;
    /// From scene coordinates to those of `viewport`, which has y up.
    Transform viewportTransform(const Rect& viewport) const;

    PhysicsWorld& physicsWorld() { return physicsWorld_; }
    const PhysicsWorld& physicsWorld() const { return physicsWorld_; }

    /// Runs one frame: `update`, actions, physics and its contacts, emitters, `didSimulatePhysics`, `didFinishUpdate`.
    /// The frame lasts from the previous call's time; the first lasts no time. The scene stays alive throughout,
    /// whatever its callbacks release.
    void advance(double currentTime);
    /// The sum of all frames' lengths.
    double elapsedTime() const { return elapsedTime_; }

    virtual void update(double /*currentTime*/) {}
    virtual void didSimulatePhysics() {}
    virtual void didFinishUpdate() {}

protected:
    virtual void didChangeSize(Size /*oldSize*/) {}

private:
    friend class Node;

    void nodeDidEnter(Node& node);
    void nodeWillLeave(Node& node);
    void noteActions(Node& node);
    void advanceActions(double seconds);

    Size size_;
    Point anchorPoint_;
    ScaleMode scaleMode_ = ScaleMode::fill;
    Color backgroundColor_ = Color::black();
    PhysicsWorld physicsWorld_;
    std::optional<double> lastTime_;
    double elapsedTime_ = 0;
    std::uint64_t frameNumber_ = 0;
    /// Kept apart from the tree, so that a frame never walks thousands of idle nodes.
    std::vector<Node*> actors_;
    std::vector<EmitterNode*> emitters_;
};

}  // namespace vxm
