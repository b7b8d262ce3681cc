#pragma once

#include "Platform/base/Clock.h"
#include "Vexmoor_Editor/runtime/ai/traffic/Actor.h"
#include "Vexmoor_Editor/runtime/ai/traffic/InteractionGraph.h"
#include "Vexmoor_Editor/runtime/ai/traffic/MotionTypes.h"
#include "Vexmoor_Editor/runtime/ai/traffic/MovementValidator.h"
#include "Vexmoor_Editor/runtime/ai/traffic/PrimarySelector.h"
#include "Vexmoor_Editor/runtime/ai/traffic/RightOfWay.h"
#include "Vexmoor_Editor/runtime/ai/traffic/SafetyResolver.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vxm {

/// The traffic resolver: turns all enemies' wishes into commands that drive none into another or into a wall.
///
/// A resolution is deterministic and does not depend on the order of the requests. It promises neither that a jam
/// dissolves nor that actors which already overlap come apart, only that they do not close in further.
class EnemyMotionCoordinator {
public:
    using Request = traffic::Request;
    using Purpose = traffic::Purpose;
    using Command = traffic::Command;
    using Disposition = traffic::Disposition;
    using LimitingConstraints = traffic::LimitingConstraints;
    using NavigationEffect = traffic::NavigationEffect;
    using MovementValidator = traffic::MovementValidator;
    using ResolutionStatistics = traffic::ResolutionStatistics;
    using ResolutionDiagnostics = traffic::ResolutionDiagnostics;

    /// Switches for measuring and checking the resolver; the game leaves them off.
    struct Options {
        bool capturesResolutionDiagnostics = false;
        /// Pairs every actor with every other, in place of the broad phase.
        bool forcesExhaustiveInteractions = false;
        /// Read only for the diagnostics.
        const Clock* clock = &systemClock();
        /// After this many resolutions in a row in which traffic held an actor where it stands, it may crowd its
        /// neighbours, so that actors which wait for each other do not wait for ever. Never, unless it is set.
        Int deadlockResolutionCount = intMax;
    };

    EnemyMotionCoordinator() = default;
    explicit EnemyMotionCoordinator(Options options);

    /// Returns one command for each request, in the requests' order, valid until the next resolution. An actor
    /// without a request is forgotten.
    ///
    /// Ids must be unique and every number finite; radii, braking and the frame duration positive; the other limits
    /// not negative; the minimum static radius at most the preferred one; the horizon no shorter than the frame.
    std::span<const Command> resolve(std::span<const Request> requests, double frameDuration, double predictionHorizon,
                                     MovementValidator& validator);

    /// Static geometry has changed: ends every escape, and has every position audited again.
    void invalidateStaticEnvironment();

    /// Gives up the direction in which the actor is escaping, if it is.
    void requestStaticEscapeAdvance(Int id);

    /// Ends the actor's escape, if it has one.
    void removeStaticEscapeState(Int id);

    /// False for an actor that had no request in the last resolution.
    bool wasLimitedByTraffic(Int id) const;

    /// Null for an actor that had no request in the last resolution.
    const traffic::ActorMemory* memory(Int id) const;
    std::optional<traffic::RightOfWayState> rightOfWayState(traffic::PairKey key) const;
    std::uint64_t staticEnvironmentVersion() const { return staticEnvironmentVersion_; }
    const ResolutionStatistics& lastResolutionStatistics() const { return graph_.statistics(); }
    const std::optional<ResolutionDiagnostics>& lastResolutionDiagnostics() const { return diagnostics_; }

private:
    void sortRequests(std::span<const Request> requests);
    void enrollActors(std::span<const Request> requests, traffic::Timing timing, MovementValidator& validator);
    void prepareCandidates();
    void sortPrimaryOrder();
    void updatePersistentState();
    void countWork(ResolutionDiagnostics& diagnostics) const;
    std::optional<std::size_t> placeOf(Int id) const;

    Options options_;
    std::uint64_t staticEnvironmentVersion_ = 0;
    /// Sorted by id.
    std::vector<traffic::Actor> actors_;
    traffic::InteractionGraph graph_;
    traffic::RightOfWay rightOfWay_;
    traffic::PrimarySelector primarySelector_;
    traffic::SafetyResolver safetyResolver_;
    /// For each actor, the place of its request and so of its command.
    std::vector<std::size_t> requestPlaces_;
    std::vector<std::size_t> primaryOrder_;
    std::vector<Command> commands_;
    std::optional<ResolutionDiagnostics> diagnostics_;
};

}  // namespace vxm
