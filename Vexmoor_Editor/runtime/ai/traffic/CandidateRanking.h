#pragma once

#include "Vexmoor_Editor/runtime/ai/traffic/Actor.h"
#include "Vexmoor_Editor/runtime/ai/traffic/Neighbourhood.h"
#include "Vexmoor_Editor/runtime/ai/traffic/StyleTraits.h"

#include <optional>
#include <span>

namespace vxm::traffic {

/// Some of an actor's candidates, in their order of generation.
using CandidatePool = std::span<const Candidate* const>;

/// One actor's taste in candidates, among given neighbours. Ties go to the lower ordinal; no pool may be empty.
class CandidateRanking {
public:
    /// An actor whose own way is clear of traffic has nothing to pass: the side of its pass earns nothing.
    CandidateRanking(const Actor& actor, std::span<const NeighbourRecord> neighbours, bool isOwnWayClear = false);

    /// The best of candidates that are all acceptable: by score, or by speed for an actor that is escaping.
    const Candidate& selectRankedCandidate(CandidatePool pool) const;

    /// The least bad of candidates that are not: most room first, then slowest, then on the passing side.
    const Candidate& selectSafestCandidate(CandidatePool pool) const;

    double scoreCandidate(const Candidate& candidate) const;

private:
    const Candidate& selectPrimaryCandidate(CandidatePool pool) const;
    const Candidate& selectStationaryTurn(CandidatePool pool) const;
    const Candidate& selectEscapeMove(CandidatePool pool) const;
    const Candidate& selectEscapeTurn(CandidatePool pool) const;

    bool wantsToMove() const;
    bool keepsPreferredRadius(const Candidate& candidate) const;
    double headingDeviation(const Candidate& candidate) const;
    double clearance(const Motion& motion) const;
    double margin(const Motion& motion) const;
    double passingBonus(const Candidate& candidate) const;
    double passingPreference(const Candidate& candidate) const;
    bool turnsBackFromRoute(const Candidate& candidate) const;

    const Actor& actor_;
    const Request& request_;
    const StyleTraits& style_;
    std::span<const NeighbourRecord> neighbours_;
    std::optional<int> passingSide_;
    bool isOwnWayClear_;
    double turnedHeading_;
    double desiredSpeed_;
    Vector desiredDirection_;
};

}  // namespace vxm::traffic
