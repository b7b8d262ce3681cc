#pragma once

#include "Vexmoor_Editor/runtime/ai/traffic/MotionTypes.h"
#include "Vexmoor_Editor/runtime/ai/traffic/TrafficMemory.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace vxm::traffic {

/// `nominal` and `yielding` keep the desired heading, at the fastest and the slowest speed; all else is `avoiding`.
enum class CandidateKind : std::uint8_t { nominal, avoiding, yielding };

/// One motion that an actor can reach within the frame.
struct Candidate {
    Vector velocity{};
    double heading = 0;
    CandidateKind kind = CandidateKind::nominal;
    /// The sign of the deflection from the desired heading: +1 counter-clockwise, -1 clockwise, or 0.
    int passingSide = 0;
    /// The order of generation, which breaks ties.
    Int ordinal = 0;
    /// Offered only to repair a conflict, never as a first choice.
    bool isRevalidationOnly = false;
    /// The escape direction that the candidate serves, if it is an escape candidate.
    std::optional<double> staticClearanceRadius{};
    std::optional<double> staticTargetHeading{};

    bool operator==(const Candidate&) const = default;
};

/// A few distinct speeds in order of preference, held without allocating.
class SpeedLadder {
public:
    /// Ignores a speed within the tolerance of one already present.
    void add(double speed);

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    double operator[](std::size_t index) const { return speeds_[index]; }
    const double* begin() const { return speeds_.data(); }
    const double* end() const { return speeds_.data() + count_; }

private:
    std::array<double, 10> speeds_{};  // Up to five rungs in each direction.
    std::size_t count_ = 0;
};

/// Proposes the motions that one actor's limits allow in one frame, knowing nothing of other actors or the map.
class EnemyMotor {
public:
    using Candidate = traffic::Candidate;
    using CandidateKind = traffic::CandidateKind;

    enum class Direction { forward, reverse };

    /// The request must outlive the motor.
    EnemyMotor(const Request& request, double frameDuration);

    /// Turns along the shorter arc by at most `maximumDelta`.
    static double turn(double from, double toward, double maximumDelta);

    /// The actor's heading after turning toward `target` for the frame.
    double headingToward(double target) const;
    double turnedHeading() const;

    /// Replaces `result` by a fan of headings crossed with a ladder of speeds. At least the first is fit for a
    /// first choice.
    void candidates(int passingSide, std::vector<Candidate>& result) const;

    /// Replaces `result` by the motions that follow the given headings, forwards or backwards as turns less.
    void staticEscapeCandidates(std::span<const StaticEscapeHeading> headings, std::vector<Candidate>& result) const;

    /// The reachable speeds from the fastest down; empty when the actor cannot travel that way in this frame.
    SpeedLadder speedOptions(Direction direction) const;
    SpeedLadder nominalSpeeds(Direction direction, double targetSpeed) const;
    SpeedLadder allSpeedOptions() const;

private:
    struct SpeedRange {
        double lower;
        double upper;
    };
    class HeadingFan;

    std::optional<Direction> currentDirection() const;
    Direction desiredDirection() const;
    std::optional<SpeedRange> speedRange(Direction direction) const;
    void appendNominalCandidates(const HeadingFan& fan, Direction direction, std::vector<Candidate>& result) const;
    void appendOppositeCandidates(const HeadingFan& fan, Direction direction, std::vector<Candidate>& result) const;

    const Request& request_;
    double frameDuration_;
    double heading_;
    double speed_;
};

}  // namespace vxm::traffic
