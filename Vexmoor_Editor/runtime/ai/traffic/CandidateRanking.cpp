#include "Vexmoor_Editor/runtime/ai/traffic/CandidateRanking.h"

#include "Platform/base/Fatal.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace vxm::traffic {
namespace {

constexpr double nominalBonus = 0.08;
constexpr double defaultSideBonus = 0.02;
constexpr double sameSideBonus = 0.12;
constexpr double sideChangePenalty = 0.32;
constexpr double greatestClearance = 2;

bool isMoving(const Candidate* candidate)
{
    return moves(candidate->velocity);
}

/// The candidate with the greatest keys, which `keysOf` gives as an array in their order of importance.
const Candidate& best(auto&& pool, auto keysOf)
{
    auto next = pool.begin();
    const Candidate* winner = *next;
    auto winnerKeys = keysOf(*winner);
    while (++next != pool.end()) {
        const Candidate* challenger = *next;
        const auto keys = keysOf(*challenger);
        const std::weak_ordering order = std::lexicographical_compare_three_way(
            keys.begin(), keys.end(), winnerKeys.begin(), winnerKeys.end(), compareLoosely);
        if (std::is_gt(order) || (std::is_eq(order) && challenger->ordinal < winner->ordinal)) {
            winner = challenger;
            winnerKeys = keys;
        }
    }
    return *winner;
}

}  // namespace

CandidateRanking::CandidateRanking(const Actor& actor, std::span<const NeighbourRecord> neighbours, bool isOwnWayClear)
    : actor_(actor),
      request_(actor.request()),
      style_(traitsOf(request_.style)),
      neighbours_(neighbours),
      passingSide_(actor.activePassingSide()),
      isOwnWayClear_(isOwnWayClear),
      turnedHeading_(actor.motor().turnedHeading()),
      desiredSpeed_(speedOf(request_.desiredVelocity)),
      desiredDirection_(moves(request_.desiredVelocity) ? request_.desiredVelocity / desiredSpeed_ : Vector{})
{
}

const Candidate& CandidateRanking::selectRankedCandidate(CandidatePool pool) const
{
    if (!actor_.isEscaping())
        return selectPrimaryCandidate(pool);
    return std::ranges::any_of(pool, isMoving) ? selectEscapeMove(pool) : selectEscapeTurn(pool);
}

const Candidate& CandidateRanking::selectSafestCandidate(CandidatePool pool) const
{
    require(!pool.empty(), "Enemy motion safety selection requires at least one candidate");
    return best(pool, [&](const Candidate& candidate) {
        const Motion motion(request_, candidate.velocity);
        return std::array{margin(motion), -motion.speed, wantsToMove() ? passingPreference(candidate) : 0.0};
    });
}

const Candidate& CandidateRanking::selectPrimaryCandidate(CandidatePool pool) const
{
    require(!pool.empty(), "Enemy motion selection requires at least one candidate");
    if (wantsToMove() && std::ranges::none_of(pool, isMoving))
        return selectStationaryTurn(pool);
    return best(pool, [&](const Candidate& candidate) { return std::array{scoreCandidate(candidate)}; });
}

/// An actor that cannot move turns toward its goal or, when it already faces it, aside to look for a way past.
const Candidate& CandidateRanking::selectStationaryTurn(CandidatePool pool) const
{
    const bool mustTurn = headingDistance(request_.desiredHeading, request_.heading) > epsilon;
    return best(pool, [&](const Candidate& candidate) {
        return std::array{mustTurn ? -headingDistance(candidate.heading, turnedHeading_)
                                   : passingPreference(candidate)};
    });
}

const Candidate& CandidateRanking::selectEscapeMove(CandidatePool pool) const
{
    return best(pool | std::views::filter(isMoving), [&](const Candidate& candidate) {
        return std::array{keepsPreferredRadius(candidate) ? 1.0 : 0.0, speedOf(candidate.velocity)};
    });
}

/// Chooses the turn after which driving off would leave the neighbours the most room.
const Candidate& CandidateRanking::selectEscapeTurn(CandidatePool pool) const
{
    require(!pool.empty(), "Enemy static escape turn selection requires at least one candidate");
    double probeSpeed = 0;
    for (double speed : actor_.motor().allSpeedOptions())
        probeSpeed = std::max(probeSpeed, speed);
    return best(pool, [&](const Candidate& candidate) {
        const Vector probe = Vector::fromAngle(candidate.staticTargetHeading.value_or(candidate.heading)) * probeSpeed;
        return std::array{margin({request_, probe}), keepsPreferredRadius(candidate) ? 1.0 : 0.0};
    });
}

double CandidateRanking::scoreCandidate(const Candidate& candidate) const
{
    const Motion motion(request_, candidate.velocity);
    const double speedScale = std::max(request_.maximumSpeed, 1.0);
    const double progress = dot(desiredDirection_, candidate.velocity) / speedScale;
    const double shortfall = std::max(0.0, std::min(desiredSpeed_, request_.maximumSpeed) - motion.speed) / speedScale;

    double score = style_.progressWeight * progress + style_.clearanceWeight * clearance(motion) -
                   style_.headingWeight * headingDeviation(candidate) - style_.speedShortfallWeight * shortfall;
    if (candidate.kind == CandidateKind::nominal)
        score += nominalBonus;
    // A stuck actor that is only to turn would be turned away from its goal by the side of a pass that never comes.
    return wantsToMove() || !actor_.isStuck() ? score + passingBonus(candidate) : score;
}

bool CandidateRanking::wantsToMove() const
{
    return request_.purpose == Purpose::navigate && moves(request_.desiredVelocity);
}

bool CandidateRanking::keepsPreferredRadius(const Candidate& candidate) const
{
    const double preferred = request_.preferredStaticRadius;
    return nearlyEqual(candidate.staticClearanceRadius.value_or(preferred), preferred);
}

/// From 0 to 1, for half a turn away from where the actor would face without traffic.
double CandidateRanking::headingDeviation(const Candidate& candidate) const
{
    return headingDistance(candidate.heading, turnedHeading_) / halfTurn;
}

/// From 0 to 2; 1 when the nearest neighbour passes at exactly the style's spacing.
double CandidateRanking::clearance(const Motion& motion) const
{
    if (neighbours_.empty())
        return 1;
    const double lookAhead = style_.headwayFactor * actor_.timing().predictionHorizon;
    double least = greatestClearance;
    for (const NeighbourRecord& neighbour : neighbours_) {
        const double safe = style_.spacingFactor * (request_.radius + neighbour.motion.actor->radius);
        const double distance = closestDistance(motion, neighbour.motion, lookAhead);
        least = std::min(least, (distance - safe) / std::max(safe, 1.0) + 1);
    }
    return std::max(least, 0.0);
}

/// The narrowest gap to any neighbour until both can have stopped; more than one radius earns nothing.
double CandidateRanking::margin(const Motion& motion) const
{
    const double ownHorizon = std::max(motion.stoppingTime(), actor_.timing().predictionHorizon);
    double least = std::max(request_.radius, 1.0);
    for (const NeighbourRecord& neighbour : neighbours_) {
        const Motion& other = neighbour.motion;
        const double distance = closestDistance(motion, other, std::max(ownHorizon, other.stoppingTime()));
        least = std::min(least, distance - request_.radius - other.actor->radius);
    }
    return least;
}

double CandidateRanking::passingBonus(const Candidate& candidate) const
{
    if (isOwnWayClear_ || candidate.passingSide == 0 ||
        (request_.purpose == Purpose::navigate && turnsBackFromRoute(candidate)))
        return 0;
    if (!passingSide_)
        return candidate.passingSide == defaultPassingSide ? defaultSideBonus : 0;
    return candidate.passingSide == *passingSide_ ? sameSideBonus : -sideChangePenalty;
}

/// Any deflection beats none, the preferred side beats the other, and a larger deflection beats a smaller; but a stop
/// that turns an actor further from its route earns nothing.
double CandidateRanking::passingPreference(const Candidate& candidate) const
{
    if (candidate.passingSide == 0 || turnsBackFromRoute(candidate))
        return 0;
    const bool isPreferredSide = candidate.passingSide == passingSide_.value_or(defaultPassingSide);
    return (isPreferredSide ? 2 : 1) + headingDeviation(candidate);
}

/// Whether the candidate would stop an actor that does not face its route yet and turn it even further from it. A
/// swerve turns aside too, but on its way past.
bool CandidateRanking::turnsBackFromRoute(const Candidate& candidate) const
{
    const double error = headingDistance(request_.heading, request_.desiredHeading);
    return !moves(candidate.velocity) && error > epsilon &&
           headingDistance(candidate.heading, request_.desiredHeading) > error + epsilon;
}

}  // namespace vxm::traffic
