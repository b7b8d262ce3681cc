#pragma once

#include "Vexmoor_Editor/runtime/ai/traffic/Actor.h"
#include "Vexmoor_Editor/runtime/ai/traffic/InteractionGraph.h"
#include "Vexmoor_Editor/runtime/ai/traffic/RightOfWay.h"

#include <span>
#include <vector>

namespace vxm::traffic {

/// What the phases that choose commands work on: the actors, sorted by id, and their relations.
struct TrafficSituation {
    std::span<Actor> actors;
    const InteractionGraph& graph;
    const RightOfWay& rightOfWay;
    /// The places of the actors that are not forced, in yield order.
    std::span<const std::size_t> primaryOrder;
};

/// A neighbour as it is assumed to move while an actor chooses.
struct NeighbourRecord {
    Motion motion;
    bool hasRightOfWay = false;
};

/// One actor's view of the traffic around it, against which its candidates are tested.
class Neighbourhood {
public:
    /// A neighbour that has yet to choose is assumed to stand, unless it has right of way and so keeps its course.
    void gather(const TrafficSituation& situation, std::size_t actor);

    /// Forgets the neighbours that stay too far from all the actor's first choices to sway any test or score.
    void dropDistant(const Actor& actor);

    std::span<const NeighbourRecord> records() const { return records_; }

    /// Spacing is judged by the style of each neighbour that has right of way, not by the actor's own.
    bool respectsRightOfWay(const Motion& motion) const;
    bool keepsClear(const Motion& motion) const;
    bool conflicts(const Motion& motion) const;
    bool standsOverlapping(const Motion& motion) const;

private:
    std::vector<NeighbourRecord> records_;
    Timing timing_;
};

}  // namespace vxm::traffic
