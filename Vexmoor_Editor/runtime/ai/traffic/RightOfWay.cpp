#include "Vexmoor_Editor/runtime/ai/traffic/RightOfWay.h"

#include "Platform/base/Fatal.h"

#include <algorithm>
#include <utility>

namespace vxm::traffic {
namespace {

PairKey keyOf(std::span<const Actor> actors, ActorPair pair)
{
    return {actors[pair.lower].id(), actors[pair.upper].id()};
}

Int partnerOf(Int ownerID, PairKey key)
{
    require(ownerID == key.lowerID || ownerID == key.upperID, "Enemy motion right-of-way pair omitted its owner");
    return ownerID == key.lowerID ? key.upperID : key.lowerID;
}

/// When a conflict is over, the actor that gave way is first in line for the next.
RightOfWayState afterConflict(RightOfWayState state, PairKey key)
{
    return state.isActive ? RightOfWayState{partnerOf(state.ownerID, key), false} : state;
}

bool nominalMotionsFit(const Actor& a, const Actor& b)
{
    const Motion motionOfA = a.nominalMotion();
    const Motion motionOfB = b.nominalMotion();
    return keepsClear(motionOfA, motionOfB, a.timing()) && keepsClear(motionOfB, motionOfA, a.timing());
}

/// Precedence is of no use to an actor whose course runs into a forced neighbour.
bool clearsForcedNeighbours(std::span<const Actor> actors, const InteractionGraph& graph, std::size_t index)
{
    const Motion nominal = actors[index].nominalMotion();
    return std::ranges::all_of(graph.neighbours(index), [&](std::size_t neighbour) {
        const Request& other = actors[neighbour].request();
        return !other.isForced || keepsClear(nominal, {other, other.velocity}, actors[index].timing());
    });
}

std::optional<RightOfWayState> settle(std::span<const Actor> actors, const InteractionGraph& graph, ActorPair pair,
                                      std::optional<RightOfWayState> recorded)
{
    const Actor& lower = actors[pair.lower];
    const Actor& upper = actors[pair.upper];
    if (nominalMotionsFit(lower, upper))
        return recorded.transform([&](RightOfWayState state) { return afterConflict(state, keyOf(actors, pair)); });

    const bool isLowerFirst = recorded ? recorded->ownerID == lower.id() : lower.precedesInYieldOrder(upper);
    for (std::size_t index : {isLowerFirst ? pair.lower : pair.upper, isLowerFirst ? pair.upper : pair.lower}) {
        if (clearsForcedNeighbours(actors, graph, index))
            return RightOfWayState{actors[index].id(), true};
    }
    return std::nullopt;
}

bool isStalled(const Actor& actor)
{
    const Request& request = actor.request();
    const Command& command = actor.command();
    if (!moves(request.desiredVelocity) || !command.limitingConstraints.contains(LimitingConstraints::traffic))
        return false;
    return command.disposition == Disposition::yielding ||
           dot(command.velocity, Vector::fromAngle(wrapHeading(request.desiredHeading))) <= epsilon;
}

bool isBlockedByThirdParty(std::span<const Actor> actors, const InteractionGraph& graph, std::size_t owner,
                           Int partnerID)
{
    const Motion nominal = actors[owner].nominalMotion();
    return std::ranges::any_of(graph.neighbours(owner), [&](std::size_t neighbour) {
        const Actor& other = actors[neighbour];
        return other.id() != partnerID && !keepsClear(nominal, other.selectedMotion(), other.timing());
    });
}

}  // namespace

void RightOfWay::update(std::span<Actor> actors, const InteractionGraph& graph)
{
    std::swap(entries_, previousEntries_);
    entries_.clear();
    activeOwnerPlaces_.assign(graph.pairs().size(), noOwner);
    if (actors.size() < 2)
        return;

    findContenders(actors);

    auto previous = previousEntries_.cbegin();
    const auto end = previousEntries_.cend();
    for (std::size_t place = 0; place < graph.pairs().size(); ++place) {
        const ActorPair pair = graph.pairs()[place];
        const PairKey key = keyOf(actors, pair);
        while (previous != end && previous->key < key)
            keepOutsideGraph(*previous++);
        std::optional<RightOfWayState> recorded;
        if (previous != end && previous->key == key)
            recorded = (previous++)->state;
        if (!isContending_[pair.lower] || !isContending_[pair.upper])
            continue;
        if (const std::optional<RightOfWayState> state = settle(actors, graph, pair, recorded)) {
            entries_.push_back({key, *state});
            if (state->isActive)
                activeOwnerPlaces_[place] = state->ownerID == key.lowerID ? pair.lower : pair.upper;
        }
    }
    while (previous != end)
        keepOutsideGraph(*previous++);
}

void RightOfWay::findContenders(std::span<Actor> actors)
{
    isContending_.clear();
    contenderIDs_.clear();
    for (Actor& actor : actors) {
        const bool contends =
            !actor.request().isForced && !actor.isEscaping() && actor.isValid(actor.candidates().front());
        isContending_.push_back(contends);
        if (contends)
            contenderIDs_.push_back(actor.id());
    }
}

void RightOfWay::keepOutsideGraph(const Entry& entry)
{
    const auto contends = [&](Int id) { return std::ranges::binary_search(contenderIDs_, id); };
    if (contends(entry.key.lowerID) && contends(entry.key.upperID))
        entries_.push_back({entry.key, afterConflict(entry.state, entry.key)});
}

void RightOfWay::handOverFromStalledOwners(std::span<const Actor> actors, const InteractionGraph& graph)
{
    for (auto& [key, state] : entries_) {
        if (!state.isActive)
            continue;
        const std::size_t owner = std::ranges::lower_bound(actors, state.ownerID, {}, &Actor::id) - actors.begin();
        const Int partnerID = partnerOf(state.ownerID, key);
        if (isStalled(actors[owner]) && isBlockedByThirdParty(actors, graph, owner, partnerID)) {
            state.ownerID = partnerID;
            handOverInGraph(actors, graph, owner, partnerID);
        }
    }
}

/// Keeps the holders by pair in step with a hand-over, for the pairs of the graph.
void RightOfWay::handOverInGraph(std::span<const Actor> actors, const InteractionGraph& graph, std::size_t owner,
                                 Int partnerID)
{
    const std::size_t partner = std::ranges::lower_bound(actors, partnerID, {}, &Actor::id) - actors.begin();
    const ActorPair pair{std::min(owner, partner), std::max(owner, partner)};
    const auto found = std::ranges::lower_bound(graph.pairs(), pair);
    if (found != graph.pairs().end() && *found == pair)
        activeOwnerPlaces_[found - graph.pairs().begin()] = partner;
}

std::optional<RightOfWayState> RightOfWay::state(PairKey key) const
{
    const auto entry = std::ranges::lower_bound(entries_, key, {}, &Entry::key);
    if (entry == entries_.end() || entry->key != key)
        return std::nullopt;
    return entry->state;
}

}  // namespace vxm::traffic
