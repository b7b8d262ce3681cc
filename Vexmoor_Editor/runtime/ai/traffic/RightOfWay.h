#pragma once

#include "Vexmoor_Editor/runtime/ai/traffic/Actor.h"
#include "Vexmoor_Editor/runtime/ai/traffic/InteractionGraph.h"

#include <limits>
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

    /// Whether the actor at `ownerPlace` holds an active right of way over its partner in the graph's pair at
    /// `pairPlace`, for the graph of the last update. Kept by pair, as choosers ask it of every neighbour.
    bool isHeldInPair(std::size_t pairPlace, std::size_t ownerPlace) const
    {
        return activeOwnerPlaces_[pairPlace] == ownerPlace;
    }

private:
    struct Entry {
        PairKey key;
        RightOfWayState state;
    };

    void findContenders(std::span<Actor> actors);
    void keepOutsideGraph(const Entry& entry);
    void handOverInGraph(std::span<const Actor> actors, const InteractionGraph& graph, std::size_t owner,
                         Int partnerID);

    static constexpr std::size_t noOwner = std::numeric_limits<std::size_t>::max();

    /// Sorted by key, so that an update is one merge with the graph's pairs.
    std::vector<Entry> entries_;
    std::vector<Entry> previousEntries_;
    /// The actors that negotiate in this resolution: by place for the graph's pairs, by ascending id for older ones.
    std::vector<bool> isContending_;
    std::vector<Int> contenderIDs_;
    /// By the place of each of the graph's pairs: the place of the actor that holds its active right of way, or none.
    std::vector<std::size_t> activeOwnerPlaces_;
};

}  // namespace vxm::traffic
