#include "Platform/scene/solver/PhysicsSimulation.h"

#include "Platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
/// Box2D slows down whatever would move more than two metres in one step.
constexpr double longestStride = 1.9 * pointsPerMetre;
constexpr double mostSubSteps = 64;
/// Box2D visits every body several times a step, so blocks that have never moved share bodies. It finds a fixture by
/// walking its body's list, so they do not all share one.
constexpr int blocksPerSharedBody = 64;
/// Thick enough to catch a bullet that is fired from beyond the edge.
constexpr double boundaryThickness = 64;
// Sizes and speeds come from files, and Box2D's single precision fails on extreme ones.
constexpr double smallestRadius = 0.25;
constexpr double largestRadius = 512;
/// What the sub-steps can follow at 15 frames a second.
constexpr double highestSpeed = longestStride * mostSubSteps * 15;

/// Keeps the direction of a velocity that is too great; one that is not finite has none.
Vector limited(Vector velocity)
{
    if (!velocity.isFinite())
        return {};
    return velocity.length() > highestSpeed ? Vector::fromAngle(velocity.angle()) * highestSpeed : velocity;
}

Point positionIn(const Node& space, const PhysicsBody& body)
{
    return body.node()->convertTo({}, space);
}

void addFixture(PhysicsProxy& proxy, const b2Shape& shape)
{
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = 0;
    definition.density = proxy.body->isDynamic() ? 1 : 0;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&proxy);
    proxy.fixtures.push_back(proxy.solverBody->CreateFixture(&definition));
}

void addBox(PhysicsProxy& proxy, const Rect& box, Point origin)
{
    b2PolygonShape shape;
    shape.SetAsBox(toMetres(box.width / 2), toMetres(box.height / 2),
                   toMetres(origin.x + box.midX(), origin.y + box.midY()), 0);
    shape.m_radius = 0;  // boxes only meet circles, which need no skin, and a skin would narrow every corridor
    addFixture(proxy, shape);
}

/// `origin` is the node's position relative to the solver's body.
void addFixtures(PhysicsProxy& proxy, Point origin)
{
    const Rect bounds = proxy.body->bounds();
    switch (proxy.body->shape()) {
    case PhysicsBody::Shape::circle: {
        b2CircleShape shape;
        shape.m_p = toMetres(origin.x, origin.y);
        shape.m_radius = toMetres(std::clamp(bounds.width / 2, smallestRadius, largestRadius));
        addFixture(proxy, shape);
        break;
    }
    case PhysicsBody::Shape::rectangle: addBox(proxy, bounds, origin); break;
    case PhysicsBody::Shape::boundary: {
        const Rect outer = bounds.inset(-boundaryThickness, -boundaryThickness);
        addBox(proxy, {outer.minX(), outer.minY(), outer.width, boundaryThickness}, origin);
        addBox(proxy, {outer.minX(), bounds.maxY(), outer.width, boundaryThickness}, origin);
        addBox(proxy, {outer.minX(), outer.minY(), boundaryThickness, outer.height}, origin);
        addBox(proxy, {bounds.maxX(), outer.minY(), boundaryThickness, outer.height}, origin);
        break;
    }
    }
}

Point simulatedPosition(const PhysicsProxy& proxy)
{
    const b2Vec2 now = proxy.solverBody->GetPosition();
    return {proxy.position.x + (double{now.x} - proxy.solverPosition.x) * pointsPerMetre,
            proxy.position.y + (double{now.y} - proxy.solverPosition.y) * pointsPerMetre};
}

void moveNode(PhysicsProxy& proxy, Point position, const Node& space)
{
    if (position == proxy.position)
        return;
    Node& node = *proxy.body->node();
    if (node.parent())
        node.setPosition(space.convertTo(position, *node.parent()));
    proxy.position = positionIn(space, *proxy.body);
    proxy.solverPosition = proxy.solverBody->GetPosition();
}

}  // namespace

PhysicsSimulation::PhysicsSimulation()
{
    world_.SetAllowSleeping(false);
    world_.SetAutoClearForces(false);
    world_.SetContactFilter(&rules_);
    world_.SetContactListener(&rules_);
}

void PhysicsSimulation::add(PhysicsBody& body)
{
    PhysicsProxy& proxy = proxies_[&body];
    proxy.body = &body;
    proxy.serial = nextSerial_++;
    bodyDidChange(body);
}

void PhysicsSimulation::remove(const PhysicsBody& body)
{
    const auto found = proxies_.find(&body);
    if (found == proxies_.end())
        return;
    PhysicsProxy& proxy = found->second;
    for (const PhysicsProxy* rider : std::vector(riders_)) {
        if (rider == &proxy || rider->carrier == &proxy)
            unpin(*rider->body);
    }
    rules_.forget(proxy);
    dismantle(proxy);
    proxies_.erase(found);
}

void PhysicsSimulation::bodyDidChange(const PhysicsBody& body)
{
    const auto found = proxies_.find(&body);
    if (found != proxies_.end() && !std::exchange(found->second.hasChanged, true))
        changed_.push_back(&body);
}

std::vector<const PhysicsBody*> PhysicsSimulation::bodies() const
{
    std::vector<const PhysicsProxy*> proxies;
    proxies.reserve(proxies_.size());
    for (const auto& [body, proxy] : proxies_)
        proxies.push_back(&proxy);
    std::ranges::sort(proxies, {}, &PhysicsProxy::serial);
    std::vector<const PhysicsBody*> bodies;
    bodies.reserve(proxies.size());
    for (const PhysicsProxy* proxy : proxies)
        bodies.push_back(proxy->body);
    return bodies;
}

void PhysicsSimulation::pin(const PhysicsBody& rider, const PhysicsBody& carrier, const Node& space)
{
    unpin(rider);
    PhysicsProxy& proxy = proxies_.at(&rider);
    proxy.carrier = &proxies_.at(&carrier);
    proxy.offsetFromCarrier = positionIn(space, rider) - positionIn(space, carrier);
    riders_.push_back(&proxy);
    bodyDidChange(rider);
}

void PhysicsSimulation::unpin(const PhysicsBody& rider)
{
    if (!isPinned(rider))
        return;
    PhysicsProxy& proxy = proxies_.at(&rider);
    proxy.carrier = nullptr;
    std::erase(riders_, &proxy);
    bodyDidChange(rider);
}

bool PhysicsSimulation::isPinned(const PhysicsBody& rider) const
{
    const auto found = proxies_.find(&rider);
    return found != proxies_.end() && found->second.carrier;
}

std::vector<PhysicsContact> PhysicsSimulation::step(double seconds, const Node& space)
{
    const bool didChange = applyChanges(space);
    if (!(seconds > 0)) {
        if (didChange) {
            // Pairs up a new level's bodies while it stands still, so that its first move does not stutter.
            rules_.setMuted(true);
            solve(0);
            rules_.setMuted(false);
        }
        return rules_.takeEvents();
    }

    loadVelocities();
    const int count = subStepCount(seconds);
    carryRiders();
    for (int index = 0; index < count; ++index) {
        solve(seconds / count);
        rules_.resolveOneSidedPushes();
        carryRiders();
        rules_.endSeparatedContacts();
    }
    // Box2D looks for contacts before it moves bodies; without this, those made by the move would be a frame late.
    solve(0);
    moveNodes(space);
    return rules_.takeEvents();
}

bool PhysicsSimulation::applyChanges(const Node& space)
{
    const std::vector<const PhysicsBody*> changed = std::exchange(changed_, {});
    for (const PhysicsBody* body : changed) {
        const auto found = proxies_.find(body);
        if (found != proxies_.end() && std::exchange(found->second.hasChanged, false))
            applyChange(found->second, positionIn(space, *body));
    }
    return !changed.empty();
}

void PhysicsSimulation::applyChange(PhysicsProxy& proxy, Point position)
{
    const bool isDynamic = proxy.body->isDynamic();
    if (!proxy.solverBody)
        return build(proxy, position, !isDynamic);

    const bool didMove = position != proxy.position;
    if (isDynamic != proxy.isSimulated() || (didMove && proxy.sharesSolverBody)) {
        dismantle(proxy);
        return build(proxy, position, false);
    }
    if (didMove) {
        proxy.position = position;
        proxy.solverPosition = toMetres(position.x, position.y);
        proxy.solverBody->SetTransform(proxy.solverPosition, 0);
    }
    if (isDynamic)
        proxy.solverBody->SetBullet(proxy.body->usesPreciseCollisionDetection());
    for (b2Fixture* fixture : proxy.fixtures)
        fixture->Refilter();
}

void PhysicsSimulation::build(PhysicsProxy& proxy, Point position, bool sharesSolverBody)
{
    proxy.position = position;
    proxy.solverPosition = toMetres(position.x, position.y);
    proxy.sharesSolverBody = sharesSolverBody;
    if (sharesSolverBody) {
        proxy.solverBody = &sharedStaticBody();
        return addFixtures(proxy, position);
    }

    b2BodyDef definition;
    definition.type = proxy.body->isDynamic() ? b2_dynamicBody : b2_staticBody;
    definition.position = proxy.solverPosition;
    definition.fixedRotation = true;
    definition.bullet = proxy.body->usesPreciseCollisionDetection();
    proxy.solverBody = world_.CreateBody(&definition);
    addFixtures(proxy, {});
    if (proxy.isSimulated())
        simulated_.push_back(&proxy);
}

void PhysicsSimulation::dismantle(PhysicsProxy& proxy)
{
    if (proxy.isSimulated())
        std::erase(simulated_, &proxy);
    if (proxy.sharesSolverBody) {
        for (b2Fixture* fixture : proxy.fixtures)
            proxy.solverBody->DestroyFixture(fixture);
    } else if (proxy.solverBody) {
        world_.DestroyBody(proxy.solverBody);
    }
    proxy.fixtures.clear();
    proxy.solverBody = nullptr;
}

b2Body& PhysicsSimulation::sharedStaticBody()
{
    if (!sharedStaticBody_ || sharedStaticBodyUses_ == blocksPerSharedBody) {
        const b2BodyDef definition;
        sharedStaticBody_ = world_.CreateBody(&definition);
        sharedStaticBodyUses_ = 0;
    }
    ++sharedStaticBodyUses_;
    return *sharedStaticBody_;
}

void PhysicsSimulation::loadVelocities()
{
    for (PhysicsProxy* proxy : simulated_) {
        const Vector velocity = limited(proxy->body->velocity());
        proxy->solverVelocity = toMetres(velocity.dx, velocity.dy);
        proxy->solverBody->SetLinearVelocity(proxy->solverVelocity);
    }
}

int PhysicsSimulation::subStepCount(double seconds) const
{
    double topSpeed = 0;
    for (const PhysicsProxy* proxy : simulated_)
        topSpeed = std::max(topSpeed, proxy->solverVelocity.Length() * pointsPerMetre);
    return static_cast<int>(std::clamp(std::ceil(topSpeed * seconds / longestStride), 1.0, mostSubSteps));
}

// A joint would let the rider's mass drag its carrier into walls.
void PhysicsSimulation::carryRiders()
{
    for (const PhysicsProxy* rider : riders_) {
        if (!rider->isSimulated())
            continue;
        const Point position = simulatedPosition(*rider->carrier) + rider->offsetFromCarrier;
        rider->solverBody->SetTransform(toMetres(position.x, position.y), 0);
        rider->solverBody->SetLinearVelocity(rider->carrier->solverBody->GetLinearVelocity());
    }
}

void PhysicsSimulation::solve(double seconds)
{
    world_.Step(static_cast<float>(seconds), velocityIterations, positionIterations);
}

void PhysicsSimulation::moveNodes(const Node& space)
{
    for (PhysicsProxy* proxy : simulated_) {
        const b2Vec2 velocity = proxy->solverBody->GetLinearVelocity();
        if (velocity != proxy->solverVelocity)
            proxy->body->setVelocity({velocity.x * pointsPerMetre, velocity.y * pointsPerMetre});
        if (!proxy->carrier)
            moveNode(*proxy, simulatedPosition(*proxy), space);
    }
    for (PhysicsProxy* rider : riders_) {
        if (rider->isSimulated())
            moveNode(*rider, rider->carrier->position + rider->offsetFromCarrier, space);
    }
}

}  // namespace vxm
