#pragma once

#include "Vexmoor_Editor/runtime/ai/traffic/CandidateRanking.h"
#include "Vexmoor_Editor/runtime/ai/traffic/Neighbourhood.h"

#include <vector>

namespace vxm::traffic {

/// Gives every actor its first selection: the forced ones, then the rest in yield order, each around those before it.
class PrimarySelector {
public:
    void selectAll(const TrafficSituation& situation);

private:
    /// How many tests a candidate passes in a row; each tier includes those before it.
    enum class Tier { blocked, staticallyValid, behaviorallyValid, respectingRightOfWay, fullyValid };

    struct CandidateEvaluation {
        const Candidate* candidate = nullptr;
        bool isStaticallyValid = true;
        bool isBehaviorallyValid = true;
        bool respectsRightOfWay = true;
        bool isDynamicallyValid = true;

        Tier tier() const;
    };

    void selectOrdinary(Actor& actor);
    bool tryFastPath(Actor& actor) const;
    bool tryQuickAcceptance(Actor& actor);
    void selectEscapeAlone(Actor& actor);
    void selectEscapeInTraffic(Actor& actor);
    void selectFallback(Actor& actor, bool isWidened);

    void listPrimaryCandidates(const Actor& actor);
    void evaluateTraffic(const Actor& actor);
    void evaluateWorld(Actor& actor);

    bool anyReaches(Tier tier) const;
    bool anyMoveReaches(Tier tier) const;
    bool isOwnWayClear() const;
    CandidatePool filterCandidates(Tier tier);
    Candidate selectTieredCandidate(const Actor& actor);
    Candidate selectIgnoringTraffic(const Actor& actor, Tier tier);

    Neighbourhood neighbourhood_;
    std::vector<CandidateEvaluation> evaluations_;
    std::vector<const Candidate*> pool_;
};

}  // namespace vxm::traffic
