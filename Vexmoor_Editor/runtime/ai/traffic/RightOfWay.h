#pragma once

#include "Vexmoor_Editor/runtime/ai/traffic/Actor.h"
#include "Vexmoor_Editor/runtime/ai/traffic/InteractionGraph.h"

#include <optional>
#include <span>
#include <vector>

namespace vxm::traffic {

/// Decides which of two conflicting actors keeps its course, and takes turns so that neither gives way forever.
class RightOfWay {
public:
    /// Settles every pair for this resolution, once the actors (sorted by id) have their candidates.
    void update(std::span<Actor> actors, const InteractionGraph& graph);

    /// After selection: an owner that third parties hold up passes its precedence to the partner waiting for it.
    void handOverFromStalledOwners(std::span<const Actor> actors, const InteractionGraph& graph);

    std::optional<RightOfWayState> state(PairKey key) const;

    /// Whether `ownerID` holds an active right of way over `otherID`.
    bool isHeldBy(Int ownerID, Int otherID) const;

private:
    struct Entry {
        PairKey key;
        RightOfWayState state;
    };

    void findContenders(std::span<Actor> actors);
    void keepOutsideGraph(const Entry& entry);

    /// Sorted by key, so that an update is one merge with the graph's pairs.
    std::vector<Entry> entries_;
    std::vector<Entry> previousEntries_;
    /// The actors that negotiate in this resolution: by place for the graph's pairs, by ascending id for older ones.
    std::vector<bool> isContending_;
    std::vector<Int> contenderIDs_;
};

}  // namespace vxm::traffic
