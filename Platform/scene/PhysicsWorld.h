#pragma once

#include "Platform/scene/PhysicsBody.h"

#include <functional>
#include <memory>
#include <vector>

namespace vxm {

class PhysicsSimulation;

/// Two bodies began or ceased to touch. `bodyA` is the one that entered the world first.
struct PhysicsContact {
    enum class Phase { began, ended };

    Phase phase = Phase::began;
    PhysicsBodyPtr bodyA;
    PhysicsBodyPtr bodyB;
};

/// Moves the bodies of one scene and reports their contacts.
class PhysicsWorld {
public:
    explicit PhysicsWorld(const Node& root);
    ~PhysicsWorld();

    /// The node in whose coordinates bodies are simulated; the scene at first. Choose the node that a scrolling camera
    /// moves, so that scrolling does not move every body.
    void setSpace(const std::shared_ptr<const Node>& space);
    const Node& space() const;

    /// The rate of the simulation. At 0 nothing moves and no contact is reported.
    double speed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }

    /// Called after the step, in the order in which things touched; it may change anything. Bodies at rest against
    /// each other stay in contact, and a body that leaves the world ends its contacts without a report.
    void setContactHandler(std::function<void(const PhysicsContact&)> handler) { handler_ = std::move(handler); }

    /// Makes `rider` keep its present offset from `carrier`, whose motion it does not affect, until it is unpinned
    /// or either leaves the world. Both must be in this world. The two never touch each other.
    void pin(const PhysicsBody& rider, const PhysicsBody& carrier);
    void unpin(const PhysicsBody& rider);
    bool isPinned(const PhysicsBody& rider) const;

    /// In the order in which they entered.
    std::vector<const PhysicsBody*> bodies() const;

private:
    friend class Node;
    friend class PhysicsBody;
    friend class Scene;

    bool isInUse() const { return simulation_ != nullptr; }
    void add(PhysicsBody& body);
    void remove(const PhysicsBody& body);
    void bodyDidChange(const PhysicsBody& body);
    void step(double seconds);
    void clear();

    const Node& root_;
    std::weak_ptr<const Node> space_;
    double speed_ = 1;
    std::function<void(const PhysicsContact&)> handler_;
    /// Made with the first body.
    std::unique_ptr<PhysicsSimulation> simulation_;
};

}  // namespace vxm
