#pragma once

#include "Vexmoor_Editor/runtime/world/LevelWorldDelegate.h"
#include "Vexmoor_Editor/runtime/world/lasers/LaserField.h"

#include <set>
#include <span>
#include <utility>
#include <vector>

namespace vxm {

/// Away from the beam's centre line, or without a beam along the offset itself; never zero.
Vector laserHitDirection(const MapLaserConnection* connection, Vector offset);

/// What lasers do to the things that touch them, and those things to lasers. In one call an actor is hit once at most.
class LaserHits {
public:
    LaserHits(MapGrid grid, LaserField& field, LevelWorldDelegate& delegate);

    /// Acts on the contacts with endpoints and beams, and returns the others. The field is left to be synchronised.
    std::vector<PhysicsContact> consumeContacts(std::span<const PhysicsContact> contacts);
    /// Hits whatever stands in beams that have just come on.
    void hitActorsInNewlyActiveConnections(std::span<const LaserBeam* const> beams);
    /// Announces that the next contacts come from a simulation step that takes time.
    void simulationWillStep() { didStep_ = true; }

private:
    using HitSet = std::set<NodePtr>;

    void touchEndpoint(const PhysicsContact& contact, const MapLaserEndpoint& endpoint, HitSet& hitNodes);
    void touchBeam(const PhysicsContact& contact, const LaserBeam& beam, HitSet& hitNodes);
    void catchInBeam(const NodePtr& actor, const LaserBeam& beam, HitSet& hitNodes);
    void hit(const NodePtr& actor, Vector direction, HitSet& hitNodes);

    MapGrid grid_;
    LaserField& field_;
    LevelWorldDelegate& delegate_;
    /// Actors that a beam caught as it came on. The next step reports them as new contacts, which must not hit again.
    std::set<std::pair<const LaserBeam*, NodePtr>> caught_;
    bool didStep_ = false;
};

}  // namespace vxm
