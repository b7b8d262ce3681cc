#include "Vexmoor_Editor/runtime/ai/traffic/StaticEscape.h"

#include "Platform/base/Fatal.h"

#include <algorithm>

namespace vxm::traffic {
namespace {

constexpr int fanStepsPerSide = 16;
constexpr int compassPointCount = 8;
static_assert(2 * (1 + 2 * fanStepsPerSide + compassPointCount + 2) <= maximumEscapeDirectionCount);

void appendDistinctHeading(std::vector<double>& headings, double heading)
{
    const double wrapped = wrapHeading(heading);
    if (std::ranges::none_of(headings, [&](double kept) { return isSameHeading(kept, wrapped); }))
        headings.push_back(wrapped);
}

std::vector<double> escapeHeadings(const Actor& actor)
{
    const Request& request = actor.request();
    // Alternating by id keeps two stuck neighbours from trying the same way first.
    const int side = actor.activePassingSide().value_or(actor.id() % 2 == 0 ? 1 : -1);

    std::vector<double> headings;
    headings.reserve(maximumEscapeDirectionCount / 2);
    appendDistinctHeading(headings, request.desiredHeading);
    for (int step = 1; step <= fanStepsPerSide; ++step) {
        const double offset = step * halfTurn / fanStepsPerSide * side;
        appendDistinctHeading(headings, request.desiredHeading + offset);
        appendDistinctHeading(headings, request.desiredHeading - offset);
    }
    for (int point = 0; point < compassPointCount; ++point)
        appendDistinctHeading(headings, point * fullTurn / compassPointCount);
    appendDistinctHeading(headings, request.heading);
    appendDistinctHeading(headings, request.heading + halfTurn);
    return headings;
}

/// Tests escape directions with the smallest step that an actor can take in this frame.
class EscapeProbe {
public:
    explicit EscapeProbe(Actor& actor) : actor_(actor)
    {
        for (double speed : actor.motor().allSpeedOptions()) {
            if (speed > epsilon)
                speed_ = std::min(speed, speed_.value_or(speed));
        }
    }

    bool isClear(const StaticEscapeHeading& direction) const
    {
        return speed_ &&
               actor_.isEnvironmentClear(Vector::fromAngle(direction.heading) * *speed_, direction.clearanceRadius);
    }

private:
    Actor& actor_;
    std::optional<double> speed_;
};

/// Leaves the actor without an escape when no direction is clear.
void beginStaticEscape(Actor& actor)
{
    std::optional<StaticEscapeState>& escape = actor.memory().escape;
    escape = StaticEscapeState{.origin = actor.request().position, .directions = escapeDirections(actor)};
    if (!advanceStaticEscape(actor, {}))
        escape.reset();
}

bool standsClear(Actor& actor)
{
    return actor.isEnvironmentClear({}, actor.request().preferredStaticRadius);
}

/// Checked moves keep a clear position clear, so the world is asked once for each version of its geometry.
bool auditPosition(Actor& actor, std::uint64_t version)
{
    if (actor.memory().staticAuditVersion == version)
        return true;
    actor.memory().staticAuditVersion = version;
    return standsClear(actor);
}

bool hasClearCandidate(Actor& actor)
{
    return std::ranges::any_of(actor.candidates(), [&](const Candidate& candidate) {
        return !candidate.isRevalidationOnly && moves(candidate.velocity) && actor.checkStaticValidity(candidate);
    });
}

void maintainEscape(Actor& actor, bool hasClearMove)
{
    const StaticEscapeState& escape = actor.escape();
    if (escape.advanceRequested) {
        if (!advanceStaticEscape(actor, DirectionSet().set(escape.activeDirectionIndex)))
            actor.memory().escape.reset();
        return;
    }
    if (moves(actor.request().position - escape.origin) && standsClear(actor)) {
        actor.memory().escape.reset();
        return;
    }
    if (EscapeProbe(actor).isClear(escape.activeDirection()))
        return;
    if (hasClearMove)
        actor.memory().escape.reset();
    else
        beginStaticEscape(actor);
}

/// The index of the direction for which an escape candidate was generated.
std::optional<std::size_t> sourceDirection(const StaticEscapeState& escape, const Candidate& candidate)
{
    if (!candidate.staticTargetHeading || !candidate.staticClearanceRadius)
        return std::nullopt;
    for (std::size_t index = 0; index < escape.directions.size(); ++index) {
        const StaticEscapeHeading& direction = escape.directions[index];
        if (isSameHeading(direction.heading, *candidate.staticTargetHeading) &&
            nearlyEqual(direction.clearanceRadius, *candidate.staticClearanceRadius))
            return index;
    }
    return std::nullopt;
}

}  // namespace

std::vector<StaticEscapeHeading> escapeDirections(const Actor& actor)
{
    const Request& request = actor.request();
    const std::vector<double> headings = escapeHeadings(actor);
    std::vector<StaticEscapeHeading> directions;
    directions.reserve(2 * headings.size());
    for (double heading : headings)
        directions.push_back({heading, request.preferredStaticRadius});
    if (request.preferredStaticRadius - request.minimumStaticRadius > epsilon) {
        for (double heading : headings)
            directions.push_back({heading, request.minimumStaticRadius});
    }
    return directions;
}

void prepareStatic(Actor& actor, std::uint64_t staticEnvironmentVersion)
{
    const Request& request = actor.request();
    if (request.isForced || request.purpose == Purpose::hold || request.maximumSpeed <= 0) {
        actor.memory().escape.reset();
        return;
    }

    const bool isPositionClear = auditPosition(actor, staticEnvironmentVersion);
    if (isPositionClear && !actor.isEscaping() && !moves(request.desiredVelocity))
        return;

    const bool hasClearMove = isPositionClear && hasClearCandidate(actor);
    if (actor.isEscaping())
        maintainEscape(actor, hasClearMove);
    else if (!hasClearMove)
        beginStaticEscape(actor);
}

bool advanceStaticEscape(Actor& actor, DirectionSet excluded)
{
    StaticEscapeState& escape = actor.escape();
    const EscapeProbe probe(actor);
    for (std::size_t index = 0; index < escape.directions.size(); ++index) {
        if (excluded[index] || escape.retiredDirectionIndices[index])
            continue;
        if (probe.isClear(escape.directions[index])) {
            escape.activeDirectionIndex = index;
            escape.advanceRequested = false;
            return true;
        }
        escape.retiredDirectionIndices.set(index);
    }
    return false;
}

std::vector<StaticEscapeHeading> availableEscapeDirections(Actor& actor, DirectionSet excluded)
{
    const StaticEscapeState& escape = actor.escape();
    const EscapeProbe probe(actor);
    std::vector<StaticEscapeHeading> available;
    for (std::size_t index = 0; index < escape.directions.size(); ++index) {
        if (!excluded[index] && !escape.retiredDirectionIndices[index] && probe.isClear(escape.directions[index]))
            available.push_back(escape.directions[index]);
    }
    return available;
}

void escapeRevalidationCandidates(const Actor& actor, std::vector<Candidate>& result)
{
    const StaticEscapeState& escape = actor.escape();
    std::vector<StaticEscapeHeading> ordered;
    ordered.reserve(escape.directions.size());
    DirectionSet listed;
    const auto list = [&](std::size_t index) {
        if (!listed[index])
            ordered.push_back(escape.directions[index]);
        listed.set(index);
    };

    if (const std::optional<std::size_t> source = sourceDirection(escape, actor.selection().candidate))
        list(*source);
    list(escape.activeDirectionIndex);
    for (std::size_t index = 0; index < escape.directions.size(); ++index) {
        if (!escape.retiredDirectionIndices[index])
            list(index);
    }
    actor.motor().staticEscapeCandidates(ordered, result);
}

void adoptEscapeDirection(Actor& actor)
{
    if (!actor.isEscaping() || !moves(actor.command().velocity))
        return;
    StaticEscapeState& escape = actor.escape();
    const std::optional<std::size_t> source = sourceDirection(escape, actor.selection().candidate);
    if (!source)
        fatal("Enemy static escape selection omitted its source direction");
    escape.activeDirectionIndex = *source;
    escape.retiredDirectionIndices.set(*source);
    escape.advanceRequested = false;
}

}  // namespace vxm::traffic
