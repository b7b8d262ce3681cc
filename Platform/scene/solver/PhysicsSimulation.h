#pragma once

#include "Platform/scene/solver/ContactRules.h"

#include <unordered_map>

namespace vxm {

/// Keeps a Box2D world in step with the bodies of a `PhysicsWorld`. Changes wait until the next step.
class PhysicsSimulation {
public:
    PhysicsSimulation();

    void add(PhysicsBody& body);
    void remove(const PhysicsBody& body);
    void bodyDidChange(const PhysicsBody& body);
    bool contains(const PhysicsBody& body) const { return proxies_.contains(&body); }
    std::vector<const PhysicsBody*> bodies() const;

    void pin(const PhysicsBody& rider, const PhysicsBody& carrier, const Node& space);
    void unpin(const PhysicsBody& rider);
    bool isPinned(const PhysicsBody& rider) const;

    /// Moves the nodes and returns the contacts that began and ended.
    std::vector<PhysicsContact> step(double seconds, const Node& space);

private:
    /// Whether anything had changed.
    bool applyChanges(const Node& space);
    void applyChange(PhysicsProxy& proxy, Point position);
    void build(PhysicsProxy& proxy, Point position, bool sharesSolverBody);
    void dismantle(PhysicsProxy& proxy);
    b2Body& sharedStaticBody();

    void loadVelocities();
    int subStepCount(double seconds) const;
    void carryRiders();
    void solve(double seconds);
    void moveNodes(const Node& space);

    ContactRules rules_;
    b2World world_{b2Vec2(0, 0)};
    std::unordered_map<const PhysicsBody*, PhysicsProxy> proxies_;
    std::vector<const PhysicsBody*> changed_;
    std::vector<PhysicsProxy*> simulated_;
    std::vector<PhysicsProxy*> riders_;
    std::uint64_t nextSerial_ = 0;
    b2Body* sharedStaticBody_ = nullptr;
    int sharedStaticBodyUses_ = 0;
};

}  // namespace vxm
