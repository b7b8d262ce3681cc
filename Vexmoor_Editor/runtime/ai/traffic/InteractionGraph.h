#pragma once

#include "Vexmoor_Editor/runtime/ai/traffic/Actor.h"

#include <cstddef>
#include <span>
#include <vector>

namespace vxm::traffic {

/// Two actors by their places in the id-sorted list, so that pairs sort as their keys do.
struct ActorPair {
    std::size_t lower = 0;
    std::size_t upper = 0;

    auto operator<=>(const ActorPair&) const = default;
};

/// The pairs of actors that can affect each other within the prediction horizon; no other pair is ever tested.
class InteractionGraph {
public:
    /// Rebuilds the graph for actors sorted by id. When `isExhaustive`, every pair interacts.
    void broadPhase(std::span<const Actor> actors, Timing timing, bool isExhaustive);

    /// In ascending order.
    std::span<const ActorPair> pairs() const { return pairs_; }
    /// In ascending order.
    std::span<const std::size_t> neighbours(std::size_t actor) const { return neighbours_[actor]; }
    /// The places in `pairs()` of an actor's pairs with its neighbours, in the order of `neighbours()`.
    std::span<const std::size_t> neighbourPairs(std::size_t actor) const { return neighbourPairs_[actor]; }
    const ResolutionStatistics& statistics() const { return statistics_; }

private:
    /// How fast an actor may go, how long it then needs to stop, and how far it travels meanwhile.
    struct Reach {
        double speed;
        double stoppingTime;
        double stoppingDistance;
    };

    /// The grid cells over which an actor's interactions can extend. The bounds are whole numbers, kept as doubles
    /// so that no speed is too large for them.
    struct CellRange {
        double firstColumn;
        double lastColumn;
        double firstRow;
        double lastRow;
        std::size_t actor;
    };

    void pairEveryone(std::size_t actorCount);
    void measureReaches(std::span<const Actor> actors, Timing timing);
    void coverCells(std::span<const Actor> actors, Timing timing);
    void sweepCells(std::span<const Actor> actors, Timing timing);
    void sortPairs(std::size_t actorCount);
    bool interacts(std::span<const Actor> actors, ActorPair pair, Timing timing) const;
    void listNeighbours(std::size_t actorCount);

    std::vector<ActorPair> pairs_;
    std::vector<std::vector<std::size_t>> neighbours_;
    std::vector<std::vector<std::size_t>> neighbourPairs_;
    ResolutionStatistics statistics_;
    std::vector<Reach> reaches_;
    std::vector<CellRange> ranges_;
    std::vector<std::size_t> partners_;
    std::vector<ActorPair> grouped_;
    /// By lower actor: where its group of pairs starts, and where the next pair of it goes.
    std::vector<std::size_t> groupStarts_;
    std::vector<std::size_t> groupEnds_;
};

}  // namespace vxm::traffic
