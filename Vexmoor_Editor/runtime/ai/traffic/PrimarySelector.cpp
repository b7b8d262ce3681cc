#include "Vexmoor_Editor/runtime/ai/traffic/PrimarySelector.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/ai/traffic/StaticEscape.h"

#include <algorithm>

namespace vxm::traffic {
namespace {

/// Leads an escaping actor through its other directions, none of them twice in one resolution.
class EscapeRetry {
public:
    explicit EscapeRetry(Actor& actor) : actor_(actor) { tried_.set(escape().activeDirectionIndex); }

    /// Gives the actor the candidates of the next clear direction.
    bool advance()
    {
        if (!advanceStaticEscape(actor_, tried_))
            return false;
        tried_.set(escape().activeDirectionIndex);
        actor_.generateEscapeCandidates();
        return true;
    }

    /// Gives the actor the candidates of every clear direction at once, without giving up the active one.
    bool widen()
    {
        std::vector<StaticEscapeHeading> directions = availableEscapeDirections(actor_, tried_);
        if (directions.empty())
            return false;
        directions.insert(directions.begin(), escape().activeDirection());
        tried_.set();
        actor_.generateEscapeCandidates(directions);
        return true;
    }

private:
    const StaticEscapeState& escape() const { return actor_.escape(); }

    Actor& actor_;
    DirectionSet tried_;
};

}  // namespace

PrimarySelector::Tier PrimarySelector::CandidateEvaluation::tier() const
{
    if (!isStaticallyValid)
        return Tier::blocked;
    if (!isBehaviorallyValid)
        return Tier::staticallyValid;
    if (!respectsRightOfWay)
        return Tier::behaviorallyValid;
    return isDynamicallyValid ? Tier::fullyValid : Tier::respectingRightOfWay;
}

void PrimarySelector::selectAll(const TrafficSituation& situation)
{
    for (Actor& actor : situation.actors) {
        if (actor.request().isForced)
            actor.selectForced();
    }
    for (std::size_t index : situation.primaryOrder) {
        Actor& actor = situation.actors[index];
        neighbourhood_.gather(situation, index);
        if (!actor.isEscaping())
            selectOrdinary(actor);
        else if (neighbourhood_.records().empty())
            selectEscapeAlone(actor);
        else
            selectEscapeInTraffic(actor);
    }
}

/// The world is the costly thing to ask, so all candidates are put to it only when the likely winners fail.
void PrimarySelector::selectOrdinary(Actor& actor)
{
    if (tryFastPath(actor))
        return;
    neighbourhood_.dropDistant(actor);
    listPrimaryCandidates(actor);
    evaluateTraffic(actor);
    if (tryQuickAcceptance(actor))
        return;
    evaluateWorld(actor);
    selectFallback(actor, false);
}

bool PrimarySelector::tryFastPath(Actor& actor) const
{
    const Candidate& first = actor.candidates().front();
    const bool isUndisturbed = neighbourhood_.records().empty() && !actor.activePassingSide();
    if (!isUndisturbed || first.kind != CandidateKind::nominal || !moves(first.velocity) || !actor.isValid(first))
        return false;
    actor.select(first, false, {});
    return true;
}

bool PrimarySelector::tryQuickAcceptance(Actor& actor)
{
    const Candidate choice = selectTieredCandidate(actor);
    if (!moves(choice.velocity) || !actor.isValid(choice))
        return false;
    const Candidate wish = selectIgnoringTraffic(actor, Tier::blocked);
    if (!actor.isValid(wish))
        return false;

    const bool isFullyValid = anyReaches(Tier::fullyValid);
    LimitingConstraints constraints;
    if (choice != wish || !isFullyValid)
        constraints.insert(LimitingConstraints::traffic);
    actor.select(choice, !isFullyValid, constraints);
    return true;
}

void PrimarySelector::selectEscapeAlone(Actor& actor)
{
    EscapeRetry retry(actor);
    do {
        listPrimaryCandidates(actor);
        evaluateWorld(actor);
    } while (anyMoveReaches(Tier::blocked) && !anyMoveReaches(Tier::staticallyValid) && retry.advance());
    actor.select(selectIgnoringTraffic(actor, Tier::staticallyValid), false, {LimitingConstraints::environment});
}

void PrimarySelector::selectEscapeInTraffic(Actor& actor)
{
    EscapeRetry retry(actor);
    bool isWidened = false;
    for (;;) {
        listPrimaryCandidates(actor);
        evaluateTraffic(actor);
        evaluateWorld(actor);
        if (!anyMoveReaches(Tier::blocked) || anyMoveReaches(Tier::fullyValid))
            break;
        const bool isHeldByTraffic = anyMoveReaches(Tier::staticallyValid);
        isWidened = isWidened || isHeldByTraffic;
        if (!(isHeldByTraffic && retry.widen()) && !retry.advance())
            break;
    }
    selectFallback(actor, isWidened);
}

/// A kind of constraint is limiting when adding it changes the choice, or when it alone rules a candidate out.
void PrimarySelector::selectFallback(Actor& actor, bool isWidened)
{
    const Candidate choice = selectTieredCandidate(actor);
    const Candidate wish = selectIgnoringTraffic(actor, Tier::blocked);
    const Candidate withinEnvironment = selectIgnoringTraffic(actor, Tier::staticallyValid);
    const Candidate withinBehavior = selectIgnoringTraffic(actor, Tier::behaviorallyValid);
    const auto fitsTrafficAt = [&](Tier tier) {
        return std::ranges::any_of(evaluations_, [&](const CandidateEvaluation& evaluation) {
            return evaluation.isDynamicallyValid && evaluation.tier() == tier;
        });
    };
    const bool hasPermittedCandidate = anyReaches(Tier::behaviorallyValid);
    const bool asYielding = hasPermittedCandidate && !anyReaches(Tier::fullyValid);

    LimitingConstraints constraints;
    if (actor.isEscaping() || withinEnvironment != wish || fitsTrafficAt(Tier::blocked))
        constraints.insert(LimitingConstraints::environment);
    if (withinBehavior != withinEnvironment || fitsTrafficAt(Tier::staticallyValid))
        constraints.insert(LimitingConstraints::behavior);
    if (isWidened || asYielding || (hasPermittedCandidate && choice != withinBehavior))
        constraints.insert(LimitingConstraints::traffic);
    actor.select(choice, asYielding, constraints);
}

/// Every test is assumed to pass until it has been made.
void PrimarySelector::listPrimaryCandidates(const Actor& actor)
{
    evaluations_.clear();
    for (const Candidate& candidate : actor.candidates()) {
        if (!candidate.isRevalidationOnly)
            evaluations_.push_back({&candidate});
    }
    require(!evaluations_.empty(), "Enemy motion primary candidate generation produced no candidates");
}

void PrimarySelector::evaluateTraffic(const Actor& actor)
{
    for (CandidateEvaluation& evaluation : evaluations_) {
        const Motion motion(actor.request(), evaluation.candidate->velocity);
        evaluation.respectsRightOfWay = neighbourhood_.respectsRightOfWay(motion);
        evaluation.isDynamicallyValid = evaluation.respectsRightOfWay && neighbourhood_.keepsClear(motion);
    }
}

void PrimarySelector::evaluateWorld(Actor& actor)
{
    for (CandidateEvaluation& evaluation : evaluations_) {
        evaluation.isStaticallyValid = actor.checkStaticValidity(*evaluation.candidate);
        evaluation.isBehaviorallyValid = actor.checkBehavioralValidity(*evaluation.candidate);
        if (!evaluation.isStaticallyValid && !evaluation.isBehaviorallyValid) {
            evaluation.respectsRightOfWay = false;
            evaluation.isDynamicallyValid = false;
        }
    }
}

bool PrimarySelector::anyReaches(Tier tier) const
{
    return std::ranges::any_of(evaluations_,
                               [&](const CandidateEvaluation& evaluation) { return evaluation.tier() >= tier; });
}

bool PrimarySelector::anyMoveReaches(Tier tier) const
{
    return std::ranges::any_of(evaluations_, [&](const CandidateEvaluation& evaluation) {
        return evaluation.tier() >= tier && moves(evaluation.candidate->velocity);
    });
}

/// The result is valid until the next call.
CandidatePool PrimarySelector::filterCandidates(Tier tier)
{
    pool_.clear();
    for (const CandidateEvaluation& evaluation : evaluations_) {
        if (evaluation.tier() >= tier)
            pool_.push_back(evaluation.candidate);
    }
    return pool_;
}

Candidate PrimarySelector::selectTieredCandidate(const Actor& actor)
{
    const CandidateRanking ranking(actor, neighbourhood_.records(), isOwnWayClear());
    if (const CandidatePool pool = filterCandidates(Tier::fullyValid); !pool.empty())
        return ranking.selectRankedCandidate(pool);
    for (Tier tier : {Tier::respectingRightOfWay, Tier::behaviorallyValid, Tier::staticallyValid}) {
        if (const CandidatePool pool = filterCandidates(tier); !pool.empty())
            return ranking.selectSafestCandidate(pool);
    }
    return actor.standStillCandidate();
}

Candidate PrimarySelector::selectIgnoringTraffic(const Actor& actor, Tier tier)
{
    const CandidatePool pool = filterCandidates(tier);
    return pool.empty() ? actor.standStillCandidate()
                        : CandidateRanking(actor, {}, isOwnWayClear()).selectRankedCandidate(pool);
}

/// Whether the actor's nominal motion passes every test, so that traffic leaves it nothing to get by.
bool PrimarySelector::isOwnWayClear() const
{
    return !evaluations_.empty() && evaluations_.front().candidate->kind == CandidateKind::nominal &&
           evaluations_.front().tier() == Tier::fullyValid;
}

}  // namespace vxm::traffic
