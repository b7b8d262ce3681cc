#include "Vexmoor_Editor/runtime/ai/traffic/InteractionGraph.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/ai/traffic/StyleTraits.h"

#include <algorithm>

namespace vxm::traffic {
namespace {

constexpr double cellSide = 32;

double cellCoordinate(double sceneCoordinate)
{
    return std::floor(sceneCoordinate / cellSide);
}

}  // namespace

void InteractionGraph::broadPhase(std::span<const Actor> actors, Timing timing, bool isExhaustive)
{
    const Int count = std::ssize(actors);
    statistics_ = {.actorCount = count, .possiblePairCount = count * (count - 1) / 2};
    pairs_.clear();
    if (isExhaustive || count < 2) {
        pairEveryone(actors.size());
    } else {
        measureReaches(actors, timing);
        coverCells(actors, timing);
        sweepCells(actors, timing);
    }
    statistics_.interactionPairCount = std::ssize(pairs_);
    listNeighbours(actors.size());
}

void InteractionGraph::pairEveryone(std::size_t actorCount)
{
    for (std::size_t lower = 0; lower < actorCount; ++lower) {
        for (std::size_t upper = lower + 1; upper < actorCount; ++upper)
            pairs_.push_back({lower, upper});
    }
    statistics_.broadPhaseCandidatePairCount = std::ssize(pairs_);
}

void InteractionGraph::measureReaches(std::span<const Actor> actors, Timing timing)
{
    reaches_.clear();
    for (const Actor& actor : actors) {
        const Request& request = actor.request();
        const double speed = std::max(speedOf(request.velocity), request.maximumSpeed);
        reaches_.push_back({.speed = speed,
                            .stoppingTime = std::max(speed / request.maximumBraking, timing.frameDuration),
                            .stoppingDistance = squared(speed) / (2 * request.maximumBraking)});
    }
}

/// Each extent assumes the worst partner in the fleet, so the ranges of two interacting actors always overlap.
void InteractionGraph::coverCells(std::span<const Actor> actors, Timing timing)
{
    double topSpeed = 0;
    double longestStop = 0;
    double largestRadius = 1;
    double widestSpacing = 0;
    double longestHeadway = 0;
    for (std::size_t index = 0; index < actors.size(); ++index) {
        const Request& request = actors[index].request();
        topSpeed = std::max(topSpeed, reaches_[index].speed);
        longestStop = std::max(longestStop, reaches_[index].stoppingTime);
        largestRadius = std::max(largestRadius, request.radius);
        widestSpacing = std::max(widestSpacing, traitsOf(request.style).spacingFactor);
        longestHeadway = std::max(longestHeadway, traitsOf(request.style).headwayFactor);
    }

    const double horizon = timing.predictionHorizon;
    ranges_.clear();
    for (std::size_t index = 0; index < actors.size(); ++index) {
        const auto [speed, stoppingTime, stoppingDistance] = reaches_[index];
        const double radius = actors[index].request().radius;
        const double forSpacing = widestSpacing * 2 * radius + 0.5 + longestHeadway * horizon * speed;
        const double forMargin = 0.5 * largestRadius + radius + std::max(longestStop, horizon) * speed +
                                 topSpeed * std::max(stoppingTime, horizon);
        const double forBraking = radius + timing.frameDuration * speed + stoppingDistance;
        const double extent = std::max({forSpacing, forMargin, forBraking});
        require(std::isfinite(extent), "Enemy motion interaction extent overflowed");

        const Point position = actors[index].request().position;
        ranges_.push_back({.firstColumn = cellCoordinate(position.x - extent),
                           .lastColumn = cellCoordinate(position.x + extent),
                           .firstRow = cellCoordinate(position.y - extent),
                           .lastRow = cellCoordinate(position.y + extent),
                           .actor = index});
    }
}

/// Finds the actors that share a cell without visiting cells, of which a fast actor covers millions.
void InteractionGraph::sweepCells(std::span<const Actor> actors, Timing timing)
{
    std::ranges::sort(ranges_, {}, &CellRange::firstColumn);
    partners_.resize(ranges_.size());
    for (auto left = ranges_.begin(); left != ranges_.end(); ++left) {
        // Whether the rows meet is unpredictable, so the partners are collected without branching on it.
        std::size_t count = 0;
        for (auto right = left + 1; right != ranges_.end() && right->firstColumn <= left->lastColumn; ++right) {
            partners_[count] = right->actor;
            count += std::size_t{right->firstRow <= left->lastRow} & std::size_t{left->firstRow <= right->lastRow};
        }
        statistics_.broadPhaseCandidatePairCount += static_cast<Int>(count);
        for (std::size_t partner : std::span(partners_).first(count)) {
            const ActorPair pair{std::min(left->actor, partner), std::max(left->actor, partner)};
            if (interacts(actors, pair, timing))
                pairs_.push_back(pair);
        }
    }
    sortPairs(actors.size());
}

/// The sweep finds each pair once, in the order of the columns. Grouping them by their lower actor leaves groups of a
/// few neighbours each to sort, which costs far less than sorting a packed crowd's pairs all at once.
void InteractionGraph::sortPairs(std::size_t actorCount)
{
    groupStarts_.assign(actorCount + 1, 0);
    for (const ActorPair& pair : pairs_)
        ++groupStarts_[pair.lower + 1];
    for (std::size_t actor = 0; actor < actorCount; ++actor)
        groupStarts_[actor + 1] += groupStarts_[actor];
    grouped_.resize(pairs_.size());
    groupEnds_.assign(groupStarts_.begin(), groupStarts_.end() - 1);
    for (const ActorPair& pair : pairs_)
        grouped_[groupEnds_[pair.lower]++] = pair;
    for (std::size_t actor = 0; actor < actorCount; ++actor)
        std::sort(grouped_.begin() + groupStarts_[actor], grouped_.begin() + groupStarts_[actor + 1],
                  [](ActorPair a, ActorPair b) { return a.upper < b.upper; });
    std::swap(pairs_, grouped_);
}

bool InteractionGraph::interacts(std::span<const Actor> actors, ActorPair pair, Timing timing) const
{
    const Request& a = actors[pair.lower].request();
    const Request& b = actors[pair.upper].request();
    const Reach& reachOfA = reaches_[pair.lower];
    const Reach& reachOfB = reaches_[pair.upper];
    const double contact = a.radius + b.radius;
    const double closingSpeed = reachOfA.speed + reachOfB.speed;

    const auto forSpacing = [&](const StyleTraits& style) {
        const double spacing = contact * style.spacingFactor;
        return timing.predictionHorizon * closingSpeed * style.headwayFactor + spacing + std::max(spacing, 1.0);
    };
    const double longestTime = std::max({timing.predictionHorizon, reachOfA.stoppingTime, reachOfB.stoppingTime});
    const double forMargin = contact + std::max({1.0, a.radius, b.radius}) + closingSpeed * longestTime;
    const double forBraking =
        contact + timing.frameDuration * closingSpeed + reachOfA.stoppingDistance + reachOfB.stoppingDistance;
    const double limit =
        std::max({forSpacing(traitsOf(a.style)), forSpacing(traitsOf(b.style)), forMargin, forBraking});

    const Vector offset = a.position - b.position;
    return offset.lengthSquared() <= squared(limit);
}

void InteractionGraph::listNeighbours(std::size_t actorCount)
{
    neighbours_.resize(actorCount);
    neighbourPairs_.resize(actorCount);
    for (std::size_t actor = 0; actor < actorCount; ++actor) {
        neighbours_[actor].clear();
        neighbourPairs_[actor].clear();
    }
    // The pairs ascend, so every list does too.
    for (std::size_t place = 0; place < pairs_.size(); ++place) {
        const auto [lower, upper] = pairs_[place];
        neighbours_[lower].push_back(upper);
        neighbours_[upper].push_back(lower);
        neighbourPairs_[lower].push_back(place);
        neighbourPairs_[upper].push_back(place);
    }
}

}  // namespace vxm::traffic
