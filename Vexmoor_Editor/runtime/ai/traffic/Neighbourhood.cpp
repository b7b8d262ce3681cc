#include "Vexmoor_Editor/runtime/ai/traffic/Neighbourhood.h"

#include "Vexmoor_Editor/runtime/ai/traffic/StyleTraits.h"

#include <algorithm>

namespace vxm::traffic {
namespace {

/// Bounds an actor's first choices, which differ little within one frame, by a disc around its nominal velocity.
class CandidateEnvelope {
public:
    explicit CandidateEnvelope(const Actor& actor)
        : nominal_(actor.nominalMotion()), style_(traitsOf(actor.request().style)), timing_(actor.timing())
    {
        double spreadSquared = 0;
        for (const Candidate& candidate : actor.candidates()) {
            if (!candidate.isRevalidationOnly)
                spreadSquared = std::max(spreadSquared, (candidate.velocity - nominal_.velocity).lengthSquared());
        }
        // The closest approach treats relative speeds below the root of the tolerance as none.
        spread_ = std::sqrt(spreadSquared) + 2 * std::sqrt(epsilon);
    }

    bool isBeyondInfluence(const Motion& other) const
    {
        const Request& own = *nominal_.actor;
        const Motion fastest(own, {nominal_.speed + spread_, 0});
        const double contact = own.radius + other.actor->radius;
        const double brakingRange = contact + timing_.frameDuration * (fastest.speed + other.speed) +
                                    fastest.stoppingDistance() + other.stoppingDistance();
        if ((own.position - other.actor->position).lengthSquared() <= squared(brakingRange))
            return false;

        // Beyond twice the spacing, both a candidate's clearance and its safety margin are at their caps.
        const double influence = 2 * std::max(style_.spacingFactor * contact, 1.0);
        const double duration = std::max({std::max(style_.headwayFactor, 1.0) * timing_.predictionHorizon,
                                          fastest.stoppingTime(), other.stoppingTime()});
        return closestDistance(nominal_, other, duration) > influence + spread_ * duration;
    }

private:
    Motion nominal_;
    const StyleTraits& style_;
    Timing timing_;
    double spread_ = 0;
};

}  // namespace

void Neighbourhood::gather(const TrafficSituation& situation, std::size_t actor)
{
    const Actor& chooser = situation.actors[actor];
    timing_ = chooser.timing();
    records_.clear();
    const std::span<const std::size_t> neighbours = situation.graph.neighbours(actor);
    const std::span<const std::size_t> pairs = situation.graph.neighbourPairs(actor);
    for (std::size_t place = 0; place < neighbours.size(); ++place) {
        const std::size_t index = neighbours[place];
        const Actor& neighbour = situation.actors[index];
        const bool hasRightOfWay = situation.rightOfWay.isHeldInPair(pairs[place], index);
        if (neighbour.hasSelection())
            records_.push_back({neighbour.selectedMotion(), hasRightOfWay});
        else if (hasRightOfWay)
            records_.push_back({neighbour.nominalMotion(), true});
        else
            records_.push_back({Motion(neighbour.request(), {}), false});
    }
}

void Neighbourhood::dropDistant(const Actor& actor)
{
    if (records_.size() < 2)
        return;
    const CandidateEnvelope envelope(actor);
    const NeighbourRecord first = records_.front();
    std::erase_if(records_, [&](const NeighbourRecord& other) {
        return !other.hasRightOfWay && envelope.isBeyondInfluence(other.motion);
    });
    // Distant company scores differently from none.
    if (records_.empty())
        records_.push_back(first);
}

bool Neighbourhood::respectsRightOfWay(const Motion& motion) const
{
    return std::ranges::all_of(records_, [&](const NeighbourRecord& other) {
        return !other.hasRightOfWay || traffic::keepsClear(other.motion, motion, timing_);
    });
}

bool Neighbourhood::keepsClear(const Motion& motion) const
{
    return std::ranges::all_of(
        records_, [&](const NeighbourRecord& other) { return traffic::keepsClear(motion, other.motion, timing_); });
}

bool Neighbourhood::conflicts(const Motion& motion) const
{
    return std::ranges::any_of(records_, [&](const NeighbourRecord& other) {
        return motionsConflict(motion, other.motion, timing_.frameDuration);
    });
}

bool Neighbourhood::standsOverlapping(const Motion& motion) const
{
    return std::ranges::any_of(records_,
                               [&](const NeighbourRecord& other) { return standOverlapping(motion, other.motion); });
}

}  // namespace vxm::traffic
