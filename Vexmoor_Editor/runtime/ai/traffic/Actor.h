#pragma once

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/ai/traffic/EnemyMotor.h"
#include "Vexmoor_Editor/runtime/ai/traffic/MotionTypes.h"
#include "Vexmoor_Editor/runtime/ai/traffic/MovementValidator.h"
#include "Vexmoor_Editor/runtime/ai/traffic/PairTests.h"
#include "Vexmoor_Editor/runtime/ai/traffic/TrafficMemory.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vxm::traffic {

/// The ordinal of the standing candidates that the resolver makes up itself; they lose every tie.
inline constexpr Int lastOrdinal = intMax;

/// The side that an actor prefers until it has begun to pass on one: clockwise.
inline constexpr int defaultPassingSide = -1;

/// The candidate chosen for an actor, and the command derived from it.
struct Selection {
    Candidate candidate{};
    Command command{};

    bool operator==(const Selection&) const = default;
};

/// One participant in traffic: what is remembered of it, and its working state in the current resolution.
///
/// Actors last from one resolution to the next, so that their storage is reused.
class Actor {
public:
    explicit Actor(Int id) { request_.id = id; }

    /// Starts a resolution: forgets the previous one's work, and the memories that no longer fit the request.
    void begin(const Request& request, Timing timing, MovementValidator& validator);

    /// Ends a resolution: remembers whether the final selection yields or passes.
    void rememberSelection();

    Int id() const { return request_.id; }
    const Request& request() const { return request_; }
    Timing timing() const { return timing_; }
    EnemyMotor motor() const { return {request_, timing_.frameDuration}; }

    ActorMemory& memory() { return memory_; }
    const ActorMemory& memory() const { return memory_; }
    bool isEscaping() const { return memory_.escape.has_value(); }
    /// The escape under way; only while `isEscaping()`.
    const StaticEscapeState& escape() const
    {
        if (!memory_.escape)
            fatal("Enemy static escape state requires an escaping actor");
        return *memory_.escape;
    }
    StaticEscapeState& escape() { return const_cast<StaticEscapeState&>(std::as_const(*this).escape()); }
    std::optional<int> activePassingSide() const;
    Int yieldPriority() const;

    /// Has wanted to move, but traffic has held it where it stands for so long that its neighbours must be waiting for
    /// it as it waits for them.
    bool isStuck() const;
    /// Stuck, and wants to move now.
    bool isDeadlocked() const;

    /// Whoever has been yielding longer goes first, then the smaller identifier.
    bool precedesInYieldOrder(const Actor& other) const;

    /// Empty for a forced actor, and never otherwise once generated.
    std::span<const Candidate> candidates() const { return candidates_; }

    void generateOrdinaryCandidates();
    /// For the active escape direction alone.
    void generateEscapeCandidates();
    void generateEscapeCandidates(std::span<const StaticEscapeHeading> directions);

    /// Turns in place toward the active escape direction, or else the desired heading.
    Candidate standStillCandidate() const;

    /// The motion of the first candidate.
    Motion nominalMotion() const { return {request_, candidates_.front().velocity}; }

    /// Whether a disc fits along one frame's travel at `velocity`; with no velocity, whether it fits where it is.
    bool isEnvironmentClear(Vector velocity, double radius);
    bool checkStaticValidity(const Candidate& candidate);
    /// An escaping actor is exempt from its behaviour's constraint.
    bool checkBehavioralValidity(const Candidate& candidate);
    bool isValid(const Candidate& candidate);

    Int environmentCacheMissCount() const { return std::ssize(environmentCache_); }
    Int behaviorCacheMissCount() const { return std::ssize(behaviorCache_); }

    bool hasSelection() const { return hasSelection_; }
    const Selection& selection() const { return selection_; }
    const Command& command() const { return selection_.command; }
    Motion selectedMotion() const { return {request_, command().velocity}; }

    /// Derives the command from the candidate. `asYielding` says that traffic holds the actor back.
    void select(const Candidate& candidate, bool asYielding, LimitingConstraints constraints);

    /// Grants a forced actor its velocity, or stops it where static geometry is in the way.
    void selectForced();

private:
    struct Answer {
        Point end;
        double radius;
        bool isAllowed;
    };
    using Question = bool (MovementValidator::*)(Int, Point, Point, double);

    bool cachedValidation(std::vector<Answer>& cache, Question question, Point end, double radius);
    Point moveEnd(Vector velocity) const { return request_.position + velocity * timing_.frameDuration; }
    void pruneMemory();
    bool isEscapeStateCurrent() const;
    Disposition dispositionOf(const Candidate& candidate, bool asYielding) const;
    NavigationEffect navigationEffectOf(const Candidate& candidate, LimitingConstraints constraints) const;

    Request request_;
    Timing timing_;
    MovementValidator* validator_ = nullptr;
    ActorMemory memory_;
    std::vector<Candidate> candidates_;
    Selection selection_;
    bool hasSelection_ = false;
    // Every movement starts at the actor's position and most actors ask about one or two, so a list beats a table.
    std::vector<Answer> environmentCache_;
    std::vector<Answer> behaviorCache_;
};

}  // namespace vxm::traffic
