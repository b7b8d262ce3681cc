#pragma once

#include "Platform/scene/PhysicsWorld.h"
#include "Platform/scene/solver/PhysicsProxy.h"

#include <utility>

namespace vxm {

/// Applies the bodies' one-sided masks to the solver's contacts, and keeps track of which bodies touch.
///
/// Nothing is a sensor, because sensors are not swept: a contact that must not push is a solid one, switched off just
/// before it is solved.
class ContactRules final : public b2ContactFilter, public b2ContactListener {
public:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    /// Moves each body out of the dynamic bodies that push it without being pushed back, which the solver cannot do.
    void resolveOneSidedPushes();
    /// Ends the contacts whose bodies are now clearly apart, or whose masks no longer ask for them.
    void endSeparatedContacts();
    /// Drops the body's contacts without ending them.
    void forget(const PhysicsProxy& proxy);

    /// While muted, no contact begins.
    void setMuted(bool isMuted) { isMuted_ = isMuted; }
    std::vector<PhysicsContact> takeEvents();

private:
    using Pair = std::pair<const PhysicsProxy*, const PhysicsProxy*>;

    void noteTouch(const PhysicsProxy& first, const PhysicsProxy& second);
    void report(PhysicsContact::Phase phase, Pair pair);

    bool isMuted_ = false;
    /// The older body first.
    std::vector<Pair> touching_;
    /// The pushed body first.
    std::vector<Pair> oneSidedPushes_;
    std::vector<PhysicsContact> events_;
};

}  // namespace vxm
