#include "Platform/scene/solver/ContactRules.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

/// The gap, in points, at which a contact ends. The solver lets resting bodies drift apart by less.
constexpr double releaseGap = 0.25;
/// How far beside a corner, in points, to look for a neighbouring block.
constexpr double seamProbeDistance = 0.25;
/// A normal with a component below this belongs to a side, not to a corner.
constexpr float cornerNormalThreshold = 1e-3F;

float gapBetween(const b2Fixture& first, const b2Fixture& second)
{
    b2DistanceInput input;
    input.proxyA.Set(first.GetShape(), 0);
    input.proxyB.Set(second.GetShape(), 0);
    input.transformA = first.GetBody()->GetTransform();
    input.transformB = second.GetBody()->GetTransform();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

bool areClose(const PhysicsProxy& first, const PhysicsProxy& second)
{
    for (const b2Fixture* firstFixture : first.fixtures) {
        for (const b2Fixture* secondFixture : second.fixtures) {
            if (gapBetween(*firstFixture, *secondFixture) <= toMetres(releaseGap))
                return true;
        }
    }
    return false;
}

/// Looks for a block that covers a point and pushes a given body.
class BlockProbe final : public b2QueryCallback {
public:
    static bool hits(b2Vec2 point, const PhysicsProxy& pushed)
    {
        BlockProbe probe(point, *pushed.body);
        pushed.solverBody->GetWorld()->QueryAABB(&probe, {point, point});
        return probe.didHit_;
    }

    bool ReportFixture(b2Fixture* fixture) override
    {
        didHit_ = fixture->GetType() == b2Shape::e_polygon && pushed_.isPushedBy(*PhysicsProxy::of(fixture).body) &&
                  fixture->TestPoint(point_);
        return !didHit_;
    }

private:
    BlockProbe(b2Vec2 point, const PhysicsBody& pushed) : point_(point), pushed_(pushed) {}

    b2Vec2 point_;
    const PhysicsBody& pushed_;
    bool didHit_ = false;
};

/// Whether a circle has met a block's corner that is only a seam in a wall. The neighbouring block's side holds the
/// circle there, while the corner's slanted normal would snag it or bump it off the wall.
bool isAtSeam(b2Contact& contact)
{
    b2Fixture* block = contact.GetFixtureA();
    if (block->GetType() != b2Shape::e_polygon)
        return false;
    const b2Manifold& manifold = *contact.GetManifold();
    const b2Vec2 normal = manifold.localNormal;
    if (std::min(std::abs(normal.x), std::abs(normal.y)) < cornerNormalThreshold)
        return false;

    const b2Vec2 corner = block->GetBody()->GetWorldPoint(manifold.localPoint);
    const b2Vec2 across =
        toMetres(std::copysign(seamProbeDistance, normal.x), -std::copysign(seamProbeDistance, normal.y));
    const PhysicsProxy& circle = PhysicsProxy::of(contact.GetFixtureB());
    return BlockProbe::hits(corner + across, circle) || BlockProbe::hits(corner - across, circle);
}

/// Both are circles, since both are dynamic.
void pushOut(const PhysicsProxy& pushed, const PhysicsProxy& pusher)
{
    b2Body& body = *pushed.solverBody;
    b2Vec2 normal = body.GetPosition() - pusher.solverBody->GetPosition();
    const float distance = normal.Normalize();
    const float reach = pushed.fixtures.front()->GetShape()->m_radius + pusher.fixtures.front()->GetShape()->m_radius;
    if (distance == 0 || distance >= reach)
        return;

    // Limited, so that the body cannot be put deep inside a wall behind it.
    const float correction = std::clamp(reach - distance - b2_linearSlop, 0.0F, b2_maxLinearCorrection);
    body.SetTransform(body.GetPosition() + correction * normal, 0);
    const float approach = b2Dot(pusher.solverBody->GetLinearVelocity() - body.GetLinearVelocity(), normal);
    if (approach > 0)
        body.SetLinearVelocity(body.GetLinearVelocity() + approach * normal);
}

}  // namespace

bool ContactRules::ShouldCollide(b2Fixture* firstFixture, b2Fixture* secondFixture)
{
    const PhysicsProxy& first = PhysicsProxy::of(firstFixture);
    const PhysicsProxy& second = PhysicsProxy::of(secondFixture);
    if (first.carrier == &second || second.carrier == &first)
        return false;
    return first.body->isPushedBy(*second.body) || second.body->isPushedBy(*first.body) ||
           first.body->reportsContactWith(*second.body);
}

void ContactRules::PreSolve(b2Contact* contact, const b2Manifold*)
{
    const PhysicsProxy& first = PhysicsProxy::of(contact->GetFixtureA());
    const PhysicsProxy& second = PhysicsProxy::of(contact->GetFixtureB());
    if (!isMuted_ && first.body->reportsContactWith(*second.body))
        noteTouch(first, second);

    const bool firstIsPushed = first.body->isPushedBy(*second.body);
    const bool secondIsPushed = second.body->isPushedBy(*first.body);
    if (!first.body->isDynamic() || !second.body->isDynamic()) {
        contact->SetEnabled((firstIsPushed || secondIsPushed) && !isAtSeam(*contact));
        return;
    }
    contact->SetEnabled(firstIsPushed && secondIsPushed);
    if (firstIsPushed != secondIsPushed) {
        const Pair push = firstIsPushed ? Pair{&first, &second} : Pair{&second, &first};
        if (std::ranges::find(oneSidedPushes_, push) == oneSidedPushes_.end())
            oneSidedPushes_.push_back(push);
    }
}

void ContactRules::resolveOneSidedPushes()
{
    for (const auto& [pushed, pusher] : oneSidedPushes_)
        pushOut(*pushed, *pusher);
    oneSidedPushes_.clear();
}

void ContactRules::endSeparatedContacts()
{
    std::erase_if(touching_, [this](Pair pair) {
        if (pair.first->body->reportsContactWith(*pair.second->body) && areClose(*pair.first, *pair.second))
            return false;
        report(PhysicsContact::Phase::ended, pair);
        return true;
    });
}

void ContactRules::forget(const PhysicsProxy& proxy)
{
    std::erase_if(touching_, [&](Pair pair) { return pair.first == &proxy || pair.second == &proxy; });
}

std::vector<PhysicsContact> ContactRules::takeEvents()
{
    oneSidedPushes_.clear();  // the next step finds those that still hold
    return std::exchange(events_, {});
}

void ContactRules::noteTouch(const PhysicsProxy& first, const PhysicsProxy& second)
{
    const Pair pair = first.serial < second.serial ? Pair{&first, &second} : Pair{&second, &first};
    if (std::ranges::find(touching_, pair) != touching_.end())
        return;
    touching_.push_back(pair);
    report(PhysicsContact::Phase::began, pair);
}

void ContactRules::report(PhysicsContact::Phase phase, Pair pair)
{
    events_.push_back({phase, pair.first->body->shared_from_this(), pair.second->body->shared_from_this()});
}

}  // namespace vxm
