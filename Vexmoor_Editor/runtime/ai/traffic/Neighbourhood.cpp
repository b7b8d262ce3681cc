#include "Vexmoor_Editor/runtime/ai/traffic/Neighbourhood.h"

#include <algorithm>

namespace vxm::traffic {

void Neighbourhood::gather(const TrafficSituation& situation, std::size_t actor)
{
    const Actor& chooser = situation.actors[actor];
    timing_ = chooser.timing();
    records_.clear();
    for (std::size_t index : situation.graph.neighbours(actor)) {
        const Actor& neighbour = situation.actors[index];
        const bool hasRightOfWay = situation.rightOfWay.isHeldBy(neighbour.id(), chooser.id());
        if (neighbour.hasSelection())
            records_.push_back({neighbour.selectedMotion(), hasRightOfWay});
        else if (hasRightOfWay)
            records_.push_back({neighbour.nominalMotion(), true});
        else
            records_.push_back({Motion(neighbour.request(), {}), false});
    }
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
