#include "Vexmoor_Editor/runtime/ai/traffic/SafetyResolver.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/ai/traffic/CandidateRanking.h"
#include "Vexmoor_Editor/runtime/ai/traffic/MotionContract.h"
#include "Vexmoor_Editor/runtime/ai/traffic/StaticEscape.h"

#include <algorithm>
#include <array>

namespace vxm::traffic {
namespace {

/// The second round lets an escaping actor use the room that the first round's stops have made.
constexpr int roundCount = 2;

bool isInConflict(const TrafficSituation& situation, ActorPair pair)
{
    const Actor& lower = situation.actors[pair.lower];
    const Actor& upper = situation.actors[pair.upper];
    return motionsConflict(lower.selectedMotion(), upper.selectedMotion(), lower.timing().frameDuration);
}

/// A voluntary actor gives way before a forced one; otherwise the one later in the yield order does.
std::array<std::size_t, 2> repairOrder(const TrafficSituation& situation, ActorPair pair)
{
    const Actor& lower = situation.actors[pair.lower];
    const Actor& upper = situation.actors[pair.upper];
    const bool isOneForced = lower.request().isForced != upper.request().isForced;
    if (isOneForced ? lower.request().isForced : lower.precedesInYieldOrder(upper))
        return {pair.upper, pair.lower};
    return {pair.lower, pair.upper};
}

void giveWay(Actor& actor, const Candidate& candidate)
{
    LimitingConstraints constraints = actor.command().limitingConstraints;
    constraints.insert(LimitingConstraints::traffic);
    actor.select(candidate, true, constraints);
}

/// The last resort, which ignores the limit on braking.
void stop(Actor& actor)
{
    giveWay(actor, {.heading = actor.command().heading, .kind = CandidateKind::yielding, .ordinal = lastOrdinal});
}

void validateEnvironment(Actor& actor)
{
    const Vector velocity = actor.command().velocity;
    if (!actor.request().isForced) {
        require(actor.checkStaticValidity(actor.selection().candidate),
                "Enemy motion resolution emitted environmentally blocked movement");
    } else if (moves(velocity)) {
        require(actor.isEnvironmentClear(velocity, actor.request().minimumStaticRadius),
                "Enemy motion resolution emitted environmentally blocked forced movement");
    }
}

}  // namespace

void SafetyResolver::resolve(const TrafficSituation& situation)
{
    for (int round = 0; round < roundCount; ++round) {
        progressPass(situation);
        revalidate(situation);
    }
    if (findConflictingPairs(situation))
        fatal("Enemy motion resolution emitted conflicting actor pairs " +
              pairsDescription(situation.actors, conflicts_));
    for (Actor& actor : situation.actors)
        validateEnvironment(actor);
}

/// Gives each escaping actor that stands, and each deadlocked one, a second chance to move, now that its neighbours
/// have committed. Actors that all wait for each other would otherwise wait for ever: a deadlocked one may take room
/// that its neighbours' spacing denies it, as long as it runs into nobody. So may one that shuffles to and fro,
/// pushed back each time from the room its route needs.
/// One that yields and stands in the way of the neighbour it yields to makes room for it, if it can without crowding
/// anyone: that neighbour would otherwise wait for it as long as it waits for that neighbour.
void SafetyResolver::progressPass(const TrafficSituation& situation)
{
    for (std::size_t index : situation.primaryOrder) {
        Actor& actor = situation.actors[index];
        const bool isDeadlocked = actor.isDeadlocked();
        if (isDeadlocked || (actor.isEscaping() && !moves(actor.command().velocity))) {
            neighbourhood_.gather(situation, index);
            offerProgress(actor, true);
        } else if (actor.command().disposition == Disposition::yielding && !moves(actor.command().velocity)) {
            neighbourhood_.gather(situation, index);
            if (standsInTheWayOfItsOwner(actor))
                offerProgress(actor, false);
        }
    }
}

/// Whether a neighbour that goes first stands because the actor, yielding to it, stands in its way: neither would
/// ever move, unless the one that yields makes room.
bool SafetyResolver::standsInTheWayOfItsOwner(const Actor& actor) const
{
    const Motion standing(actor.request(), {});
    return std::ranges::any_of(neighbourhood_.records(), [&](const NeighbourRecord& other) {
        const Request& owner = *other.motion.actor;
        return other.hasRightOfWay && !other.motion.isMoving() && !owner.isForced && moves(owner.desiredVelocity) &&
               !keepsClear(Motion(owner, owner.desiredVelocity), standing, actor.timing());
    });
}

void SafetyResolver::offerProgress(Actor& actor, bool mayCrowdWhenStuck)
{
    pool_.clear();
    courteousPool_.clear();
    for (const Candidate& candidate : revisionCandidates(actor)) {
        const Motion motion(actor.request(), candidate.velocity);
        // An escaping actor is exempt from its behaviour. A deadlocked one may also back off, which its first
        // choices never do.
        const bool isOffered = actor.isEscaping() || actor.isValid(candidate);
        if (!motion.isMoving() || !isOffered || !actor.checkStaticValidity(candidate) ||
            neighbourhood_.conflicts(motion))
            continue;
        pool_.push_back(&candidate);
        if (neighbourhood_.respectsRightOfWay(motion) && neighbourhood_.keepsClear(motion))
            courteousPool_.push_back(&candidate);
    }

    // A route may ask for more room from walls than the actor has where it stands. Deadlocked with no move at that
    // room, with a wall behind it and a neighbour before it that waits on it, it would stand for good: it may back
    // towards the wall as near as the least room it keeps.
    if (mayCrowdWhenStuck && pool_.empty() && actor.isDeadlocked()) {
        nearWalls_.clear();
        const double minimum = actor.request().minimumStaticRadius;
        for (const Candidate& candidate : revisionCandidates(actor)) {
            if (!candidate.staticClearanceRadius && minimum < actor.request().preferredStaticRadius - epsilon) {
                nearWalls_.push_back(candidate);
                nearWalls_.back().staticClearanceRadius = minimum;
            }
        }
        for (const Candidate& candidate : nearWalls_) {
            const Motion motion(actor.request(), candidate.velocity);
            if (motion.isMoving() && actor.isValid(candidate) && !neighbourhood_.conflicts(motion))
                pool_.push_back(&candidate);
        }
    }

    // Only an actor with somewhere to go may crowd its neighbours; a deadlocked one has found that courtesy leads
    // nowhere.
    const bool mayCrowd =
        mayCrowdWhenStuck && (courteousPool_.empty() || actor.isDeadlocked()) && moves(actor.request().desiredVelocity);
    const CandidatePool pool = mayCrowd ? pool_ : courteousPool_;
    if (pool.empty())
        return;
    const CandidateRanking ranking(actor, neighbourhood_.records());
    actor.select(ranking.selectRankedCandidate(pool), false, actor.command().limitingConstraints);
}

/// Every sweep makes some actor choose again or stop, each can do either once, and standing actors never conflict:
/// hence the bound.
void SafetyResolver::revalidate(const TrafficSituation& situation)
{
    hasChosenAgain_.assign(situation.actors.size(), false);
    for (std::size_t sweep = 0; findConflictingPairs(situation); ++sweep) {
        require(sweep < 2 * situation.actors.size(), "Enemy motion terminal controls exceeded their actor bound");
        bool hasHandledPair = false;
        for (const ActorPair pair : conflicts_) {
            if (!isInConflict(situation, pair))
                continue;
            repair(situation, pair);
            hasHandledPair = true;
        }
        if (!hasHandledPair)
            fatal("Enemy motion terminal controls cannot resolve conflicts " +
                  terminalConflictReport(situation.actors, conflicts_));
    }
}

void SafetyResolver::repair(const TrafficSituation& situation, ActorPair pair)
{
    const bool areBothForced =
        situation.actors[pair.lower].request().isForced && situation.actors[pair.upper].request().isForced;
    for (std::size_t index : repairOrder(situation, pair)) {
        Actor& actor = situation.actors[index];
        if (!actor.request().isForced && !hasChosenAgain_[index]) {
            hasChosenAgain_[index] = true;
            neighbourhood_.gather(situation, index);
            if (chooseAgain(actor) && !isInConflict(situation, pair))
                return;
        }
        if (!moves(actor.command().velocity))
            continue;
        stop(actor);
        if (!areBothForced && !isInConflict(situation, pair))
            return;
    }
}

bool SafetyResolver::chooseAgain(Actor& actor)
{
    pool_.clear();
    for (const Candidate& candidate : revisionCandidates(actor)) {
        if (candidate.velocity == actor.command().velocity || !actor.isValid(candidate))
            continue;
        const Motion motion(actor.request(), candidate.velocity);
        if (!neighbourhood_.standsOverlapping(motion) && !neighbourhood_.conflicts(motion) &&
            neighbourhood_.respectsRightOfWay(motion))
            pool_.push_back(&candidate);
    }
    if (pool_.empty())
        return false;
    giveWay(actor, CandidateRanking(actor, neighbourhood_.records()).selectRankedCandidate(pool_));
    return true;
}

bool SafetyResolver::findConflictingPairs(const TrafficSituation& situation)
{
    conflicts_.clear();
    for (const ActorPair pair : situation.graph.pairs()) {
        if (isInConflict(situation, pair))
            conflicts_.push_back(pair);
    }
    return !conflicts_.empty();
}

/// The result is valid until the next call.
std::span<const Candidate> SafetyResolver::revisionCandidates(const Actor& actor)
{
    if (!actor.isEscaping())
        return actor.candidates();
    escapeRevalidationCandidates(actor, escapeCandidates_);
    return escapeCandidates_;
}

}  // namespace vxm::traffic
