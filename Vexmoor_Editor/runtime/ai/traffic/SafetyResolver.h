#pragma once

#include "Vexmoor_Editor/runtime/ai/traffic/Neighbourhood.h"

#include <vector>

namespace vxm::traffic {

/// Repairs the first selections, which rest on guesses about later ones, until no two commands conflict.
class SafetyResolver {
public:
    /// Every actor must have a selection. Afterwards no pair conflicts and no command enters static geometry.
    void resolve(const TrafficSituation& situation);

private:
    void progressPass(const TrafficSituation& situation);
    bool standsInTheWayOfItsOwner(const Actor& actor) const;
    void offerProgress(Actor& actor, bool mayCrowdWhenStuck);
    void revalidate(const TrafficSituation& situation);
    void repair(const TrafficSituation& situation, ActorPair pair);
    bool chooseAgain(Actor& actor);
    bool findConflictingPairs(const TrafficSituation& situation);
    std::span<const Candidate> revisionCandidates(const Actor& actor);

    Neighbourhood neighbourhood_;
    std::vector<ActorPair> conflicts_;
    /// By the actors' places: who has already chosen again in this revalidation, and so can only be stopped.
    std::vector<bool> hasChosenAgain_;
    std::vector<Candidate> escapeCandidates_;
    std::vector<const Candidate*> pool_;
    std::vector<const Candidate*> courteousPool_;
    /// A deadlocked actor's candidates held to its minimum clearance of walls rather than its preferred one.
    std::vector<Candidate> nearWalls_;
};

}  // namespace vxm::traffic
