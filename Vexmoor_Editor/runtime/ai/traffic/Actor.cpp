#include "Vexmoor_Editor/runtime/ai/traffic/Actor.h"

#include "Platform/base/Fatal.h"

namespace vxm::traffic {
namespace {

/// Moving less than this share of its radius, its own width, an actor gets nowhere: a knot of actors that wait for
/// each other jostles by a few points at a time.
constexpr double heldDistanceShare = 2.0;

/// For how many seconds an actor keeps to the side on which it began to pass.
constexpr double passingDuration = 0.75;

}  // namespace

void Actor::begin(const Request& request, Timing timing, MovementValidator& validator)
{
    request_ = request;
    timing_ = timing;
    validator_ = &validator;
    candidates_.clear();
    hasSelection_ = false;
    environmentCache_.clear();
    behaviorCache_.clear();
    pruneMemory();
}

void Actor::pruneMemory()
{
    if (std::optional<PassingState>& passing = memory_.passing) {
        passing->remainingDuration -= timing_.frameDuration;
        if (passing->purpose != request_.purpose || passing->remainingDuration <= 0)
            passing.reset();
    }
    if (isEscaping() && !isEscapeStateCurrent())
        memory_.escape.reset();
}

bool Actor::isEscapeStateCurrent() const
{
    // The directions at the preferred radius come first, those at the minimum radius last.
    const std::vector<StaticEscapeHeading>& directions = escape().directions;
    return !request_.isForced && request_.purpose == Purpose::navigate &&
           nearlyEqual(directions.front().clearanceRadius, request_.preferredStaticRadius) &&
           nearlyEqual(directions.back().clearanceRadius, request_.minimumStaticRadius);
}

void Actor::rememberSelection()
{
    if (request_.isForced) {
        memory_.yield.reset();
        memory_.passing.reset();
        memory_.holdOrigin.reset();
        memory_.heldCount = 0;
        return;
    }
    // Only traffic may hold an actor up in this count: one that walls alone keep where it is has no neighbour to
    // crowd. Only getting clear of where it stood ends the wait. A moment of wanting nothing, as when a patroller
    // gives its destination up and picks another on the spot, neither counts nor ends it: a give-up that came sooner
    // than leave to crowd would otherwise keep a knot of such patrollers tied for ever. Nor does a moment in which the
    // knot lets it move, as a neighbour swings aside and back: in a knot of three or more that jostle so, each one's
    // wait kept starting again, and none was ever given leave to crowd.
    const bool isLimitedByTraffic = command().limitingConstraints.contains(LimitingConstraints::traffic);
    const bool wantsToGetAbout =
        request_.purpose == Purpose::navigate &&
        (moves(request_.desiredVelocity) || !isSameHeading(request_.desiredHeading, request_.heading));
    const bool isStillHeld =
        memory_.holdOrigin && distance(request_.position, *memory_.holdOrigin) <= request_.radius * heldDistanceShare;
    if (!isStillHeld) {
        memory_.holdOrigin = request_.position;
        memory_.heldCount = 0;
    } else if (wantsToGetAbout && isLimitedByTraffic) {
        ++memory_.heldCount;
    }

    if (isLimitedByTraffic && command().disposition == Disposition::yielding) {
        require(yieldPriority() < intMax, "Enemy motion yield count overflowed");
        memory_.yield = YieldState{request_.purpose, yieldPriority() + 1};
    } else {
        memory_.yield.reset();
    }

    // A pass is a way past on the move: a stop turned aside takes no side, or a standing actor would keep renewing
    // its pass and turning ever further round for it.
    const int side = selection_.candidate.passingSide;
    if (isLimitedByTraffic && side != 0 && command().disposition != Disposition::nominal &&
        moves(selection_.candidate.velocity))
        memory_.passing = PassingState{request_.purpose, side, passingDuration};
}

std::optional<int> Actor::activePassingSide() const
{
    if (!memory_.passing)
        return std::nullopt;
    return memory_.passing->side;
}

bool Actor::isStuck() const
{
    return !request_.isForced && request_.purpose == Purpose::navigate &&
           memory_.heldCount >= timing_.deadlockResolutionCount;
}

bool Actor::isDeadlocked() const
{
    return isStuck() && moves(request_.desiredVelocity);
}

Int Actor::yieldPriority() const
{
    return memory_.yield && memory_.yield->purpose == request_.purpose ? memory_.yield->count : 0;
}

bool Actor::precedesInYieldOrder(const Actor& other) const
{
    if (yieldPriority() != other.yieldPriority())
        return yieldPriority() > other.yieldPriority();
    return id() < other.id();
}

void Actor::generateOrdinaryCandidates()
{
    motor().candidates(activePassingSide().value_or(defaultPassingSide), candidates_);
}

void Actor::generateEscapeCandidates()
{
    generateEscapeCandidates({&escape().activeDirection(), 1});
}

void Actor::generateEscapeCandidates(std::span<const StaticEscapeHeading> directions)
{
    motor().staticEscapeCandidates(directions, candidates_);
}

Candidate Actor::standStillCandidate() const
{
    const double target = isEscaping() ? escape().activeDirection().heading : request_.desiredHeading;
    return {
        .heading = motor().headingToward(wrapHeading(target)), .kind = CandidateKind::avoiding, .ordinal = lastOrdinal};
}

bool Actor::cachedValidation(std::vector<Answer>& cache, Question question, Point end, double radius)
{
    for (const Answer& answer : cache) {
        if (answer.end == end && answer.radius == radius)
            return answer.isAllowed;
    }
    const bool isAllowed = (validator_->*question)(id(), request_.position, end, radius);
    cache.push_back({end, radius, isAllowed});
    return isAllowed;
}

bool Actor::isEnvironmentClear(Vector velocity, double radius)
{
    return cachedValidation(environmentCache_, &MovementValidator::environmentValidation, moveEnd(velocity), radius);
}

bool Actor::checkStaticValidity(const Candidate& candidate)
{
    // All that an escaping actor can move by are escape candidates, which name their own radius.
    const double radius = candidate.staticClearanceRadius.value_or(request_.preferredStaticRadius);
    return moveEnd(candidate.velocity) == request_.position || isEnvironmentClear(candidate.velocity, radius);
}

bool Actor::checkBehavioralValidity(const Candidate& candidate)
{
    const Point end = moveEnd(candidate.velocity);
    if (isEscaping() || end == request_.position)
        return true;
    return cachedValidation(behaviorCache_, &MovementValidator::behaviorValidation, end,
                            request_.preferredStaticRadius);
}

bool Actor::isValid(const Candidate& candidate)
{
    return checkStaticValidity(candidate) && checkBehavioralValidity(candidate);
}

void Actor::select(const Candidate& candidate, bool asYielding, LimitingConstraints constraints)
{
    selection_ = {candidate,
                  {.velocity = candidate.velocity,
                   .heading = candidate.heading,
                   .disposition = dispositionOf(candidate, asYielding),
                   .limitingConstraints = constraints,
                   .navigationEffect = navigationEffectOf(candidate, constraints)}};
    hasSelection_ = true;
}

void Actor::selectForced()
{
    const double heading = motor().turnedHeading();
    if (moves(request_.velocity) && !isEnvironmentClear(request_.velocity, request_.minimumStaticRadius))
        select({.heading = heading}, false, {LimitingConstraints::environment});
    else
        select({.velocity = request_.velocity, .heading = heading}, false, {});
}

Disposition Actor::dispositionOf(const Candidate& candidate, bool asYielding) const
{
    if (request_.isForced)
        return Disposition::forced;
    if (asYielding || candidate.kind == CandidateKind::yielding)
        return request_.purpose == Purpose::hold ? Disposition::nominal : Disposition::yielding;
    return candidate.kind == CandidateKind::nominal ? Disposition::nominal : Disposition::avoiding;
}

NavigationEffect Actor::navigationEffectOf(const Candidate& candidate, LimitingConstraints constraints) const
{
    if (!request_.isForced && constraints.contains(LimitingConstraints::environment)) {
        if (moves(candidate.velocity) || headingDistance(candidate.heading, request_.heading) > epsilon)
            return NavigationEffect::recover;
    }
    return constraints.contains(LimitingConstraints::traffic) ? NavigationEffect::wait : NavigationEffect::advance;
}

}  // namespace vxm::traffic
