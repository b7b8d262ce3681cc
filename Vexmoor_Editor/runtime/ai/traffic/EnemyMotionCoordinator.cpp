#include "Vexmoor_Editor/runtime/ai/traffic/EnemyMotionCoordinator.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/ai/traffic/MotionContract.h"
#include "Vexmoor_Editor/runtime/ai/traffic/StaticEscape.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace vxm {

using traffic::Actor;

namespace {

/// Times the phases of a resolution into its diagnostics; without diagnostics it never reads the clock.
class PhaseTimer {
public:
    PhaseTimer(const Clock& clock, std::optional<traffic::ResolutionDiagnostics>& diagnostics)
        : clock_(clock), diagnostics_(diagnostics), phaseStart_(diagnostics ? clock.now() : 0)
    {
    }

    void finish(double traffic::ResolutionDiagnostics::*phase)
    {
        if (!diagnostics_)
            return;
        const double now = clock_.now();
        const double elapsed = now - std::exchange(phaseStart_, now);
        (*diagnostics_).*phase = elapsed;
        diagnostics_->total += elapsed;
    }

private:
    const Clock& clock_;
    std::optional<traffic::ResolutionDiagnostics>& diagnostics_;
    double phaseStart_;
};

}  // namespace

EnemyMotionCoordinator::EnemyMotionCoordinator(Options options) : options_(options) {}

std::span<const traffic::Command> EnemyMotionCoordinator::resolve(std::span<const Request> requests,
                                                                  double frameDuration, double predictionHorizon,
                                                                  MovementValidator& validator)
{
    if (options_.capturesResolutionDiagnostics)
        diagnostics_.emplace();
    PhaseTimer timer(*options_.clock, diagnostics_);

    const traffic::Timing timing{frameDuration, predictionHorizon, options_.deadlockResolutionCount};
    sortRequests(requests);
    traffic::validate(requests, timing);
    enrollActors(requests, timing, validator);
    graph_.broadPhase(actors_, timing, options_.forcesExhaustiveInteractions);
    timer.finish(&ResolutionDiagnostics::setupAndBroadPhase);

    prepareCandidates();
    timer.finish(&ResolutionDiagnostics::staticPreparation);

    rightOfWay_.update(actors_, graph_);
    timer.finish(&ResolutionDiagnostics::rightOfWay);

    sortPrimaryOrder();
    const traffic::TrafficSituation situation{actors_, graph_, rightOfWay_, primaryOrder_};
    primarySelector_.selectAll(situation);
    timer.finish(&ResolutionDiagnostics::primarySelection);

    safetyResolver_.resolve(situation);
    timer.finish(&ResolutionDiagnostics::safetyResolution);

    updatePersistentState();
    timer.finish(&ResolutionDiagnostics::persistentState);

    if (diagnostics_)
        countWork(*diagnostics_);
    commands_.resize(actors_.size());
    for (std::size_t index = 0; index < actors_.size(); ++index)
        commands_[requestPlaces_[index]] = actors_[index].command();
    return commands_;
}

void EnemyMotionCoordinator::sortRequests(std::span<const Request> requests)
{
    const auto idAt = [&](std::size_t place) { return requests[place].id; };
    requestPlaces_.resize(requests.size());
    std::iota(requestPlaces_.begin(), requestPlaces_.end(), 0);
    if (!std::ranges::is_sorted(requestPlaces_, {}, idAt))
        std::ranges::sort(requestPlaces_, {}, idAt);
    require(std::ranges::adjacent_find(requestPlaces_, {}, idAt) == requestPlaces_.end(),
            "Enemy motion requests require unique actor identifiers");
}

/// Brings the actors into line with the requests. In most ticks nobody has come or gone, and nothing moves.
void EnemyMotionCoordinator::enrollActors(std::span<const Request> requests, traffic::Timing timing,
                                          MovementValidator& validator)
{
    const auto idAt = [&](std::size_t place) { return requests[place].id; };
    if (!std::ranges::equal(actors_, requestPlaces_, {}, &Actor::id, idAt)) {
        std::vector<Actor> enrolled;
        enrolled.reserve(requests.size());
        auto known = actors_.begin();
        for (std::size_t place : requestPlaces_) {
            const Int id = idAt(place);
            known = std::ranges::lower_bound(known, actors_.end(), id, {}, &Actor::id);
            enrolled.push_back(known != actors_.end() && known->id() == id ? std::move(*known++) : Actor(id));
        }
        actors_ = std::move(enrolled);
    }
    for (std::size_t index = 0; index < actors_.size(); ++index)
        actors_[index].begin(requests[requestPlaces_[index]], timing, validator);
}

void EnemyMotionCoordinator::prepareCandidates()
{
    for (Actor& actor : actors_) {
        if (actor.request().isForced)
            continue;
        actor.generateOrdinaryCandidates();
        traffic::prepareStatic(actor, staticEnvironmentVersion_);
        if (actor.isEscaping())
            actor.generateEscapeCandidates();
    }
}

void EnemyMotionCoordinator::sortPrimaryOrder()
{
    primaryOrder_.clear();
    for (std::size_t index = 0; index < actors_.size(); ++index) {
        if (!actors_[index].request().isForced)
            primaryOrder_.push_back(index);
    }
    std::ranges::sort(primaryOrder_,
                      [&](std::size_t a, std::size_t b) { return actors_[a].precedesInYieldOrder(actors_[b]); });
}

void EnemyMotionCoordinator::updatePersistentState()
{
    for (Actor& actor : actors_) {
        traffic::adoptEscapeDirection(actor);
        actor.rememberSelection();
    }
    rightOfWay_.handOverFromStalledOwners(actors_, graph_);
}

void EnemyMotionCoordinator::countWork(ResolutionDiagnostics& diagnostics) const
{
    for (const Actor& actor : actors_) {
        const Int candidateCount = std::ssize(actor.candidates());
        diagnostics.candidateCount += candidateCount;
        diagnostics.maximumCandidateCount = std::max(diagnostics.maximumCandidateCount, candidateCount);
        diagnostics.environmentCacheMissCount += actor.environmentCacheMissCount();
        diagnostics.behaviorCacheMissCount += actor.behaviorCacheMissCount();
    }
}

void EnemyMotionCoordinator::invalidateStaticEnvironment()
{
    require(staticEnvironmentVersion_ < std::numeric_limits<std::uint64_t>::max(),
            "Enemy static environment version overflowed");
    ++staticEnvironmentVersion_;
    for (Actor& actor : actors_)
        actor.memory().escape.reset();
}

void EnemyMotionCoordinator::requestStaticEscapeAdvance(Int id)
{
    const std::optional<std::size_t> place = placeOf(id);
    if (!place || !actors_[*place].isEscaping())
        return;
    traffic::StaticEscapeState& escape = actors_[*place].escape();
    escape.retiredDirectionIndices.set(escape.activeDirectionIndex);
    escape.advanceRequested = true;
}

void EnemyMotionCoordinator::removeStaticEscapeState(Int id)
{
    if (const std::optional<std::size_t> place = placeOf(id))
        actors_[*place].memory().escape.reset();
}

bool EnemyMotionCoordinator::wasLimitedByTraffic(Int id) const
{
    const std::optional<std::size_t> place = placeOf(id);
    return place && actors_[*place].command().limitingConstraints.contains(traffic::LimitingConstraints::traffic);
}

const traffic::ActorMemory* EnemyMotionCoordinator::memory(Int id) const
{
    const std::optional<std::size_t> place = placeOf(id);
    return place ? &actors_[*place].memory() : nullptr;
}

std::optional<traffic::RightOfWayState> EnemyMotionCoordinator::rightOfWayState(traffic::PairKey key) const
{
    return rightOfWay_.state(key);
}

std::optional<std::size_t> EnemyMotionCoordinator::placeOf(Int id) const
{
    const auto actor = std::ranges::lower_bound(actors_, id, {}, &Actor::id);
    if (actor == actors_.end() || actor->id() != id)
        return std::nullopt;
    return actor - actors_.begin();
}

}  // namespace vxm
