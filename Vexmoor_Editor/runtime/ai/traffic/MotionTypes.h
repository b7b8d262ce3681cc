#pragma once

#include "Platform/base/Geometry.h"
#include "Platform/base/Numbers.h"
#include "Platform/base/RawValue.h"

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace vxm {
enum class MobMovementStyle;
}

namespace vxm::traffic {

/// Whether an actor wants to move or to stay. Holding actors never yield and never start a static escape.
enum class Purpose : std::uint8_t { navigate, hold };

constexpr auto rawValues(Purpose)
{
    return rawValueList("navigate", "hold");
}

/// What one actor asks of one resolution, in points, seconds and radians.
struct Request {
    Int id = 0;
    MobMovementStyle style{};
    Purpose purpose = Purpose::navigate;
    /// A forced actor (knocked back, or a turret) gets `velocity` without negotiation, unless that would collide.
    bool isForced = false;
    Point position{};
    double heading = 0;
    Vector velocity{};
    Vector desiredVelocity{};
    double desiredHeading = 0;
    /// For separation from other actors.
    double radius = 0;
    double preferredStaticRadius = 0;
    double minimumStaticRadius = 0;
    double maximumSpeed = 0;
    double maximumAcceleration = 0;
    double maximumBraking = 0;
    double maximumTurnRate = 0;

    bool operator==(const Request&) const = default;
};

/// How a command came about.
enum class Disposition : std::uint8_t { nominal, avoiding, yielding, forced };

constexpr auto rawValues(Disposition)
{
    return rawValueList("nominal", "avoiding", "yielding", "forced");
}

/// The kinds of constraint that kept an actor from a better motion.
class LimitingConstraints {
public:
    enum Flag : std::uint8_t { environment = 1, behavior = 2, traffic = 4 };

    constexpr LimitingConstraints() = default;
    constexpr LimitingConstraints(std::initializer_list<Flag> flags)
    {
        for (Flag flag : flags)
            insert(flag);
    }

    constexpr std::uint8_t rawValue() const { return bits_; }
    constexpr bool isEmpty() const { return bits_ == 0; }
    constexpr bool contains(Flag flag) const { return (bits_ & flag) != 0; }
    constexpr void insert(Flag flag) { bits_ |= flag; }

    /// The flags' names joined by commas, or "none".
    std::string description() const;

    bool operator==(const LimitingConstraints&) const = default;

private:
    std::uint8_t bits_ = 0;
};

/// What route following should make of a command.
enum class NavigationEffect : std::uint8_t {
    advance,
    /// Held by traffic: the missing progress does not count against the route.
    wait,
    /// Manoeuvring around static geometry.
    recover,
};

/// What one actor is to do during the frame.
struct Command {
    Vector velocity{};
    double heading = 0;
    Disposition disposition = Disposition::nominal;
    LimitingConstraints limitingConstraints{};
    NavigationEffect navigationEffect = NavigationEffect::advance;

    bool operator==(const Command&) const = default;
};

/// The durations of a resolution.
struct Timing {
    /// In seconds.
    double frameDuration = 0;
    /// How far ahead actors must stay apart, in seconds; never shorter than the frame.
    double predictionHorizon = 0;
    /// An actor that traffic has held where it stands in this many resolutions in a row may crowd its neighbours.
    Int deadlockResolutionCount = intMax;
};

/// Two distinct actors, the smaller identifier first.
struct PairKey {
    Int lowerID = 0;
    Int upperID = 0;

    auto operator<=>(const PairKey&) const = default;
};

/// How many pairs a resolution had to consider.
struct ResolutionStatistics {
    Int actorCount = 0;
    Int possiblePairCount = 0;
    Int broadPhaseCandidatePairCount = 0;
    Int interactionPairCount = 0;

    bool operator==(const ResolutionStatistics&) const = default;
};

/// Where a resolution spent its time, in seconds, and how much it asked of the world.
struct ResolutionDiagnostics {
    double setupAndBroadPhase = 0;
    double staticPreparation = 0;
    double rightOfWay = 0;
    double primarySelection = 0;
    double safetyResolution = 0;
    double persistentState = 0;
    double total = 0;
    Int candidateCount = 0;
    Int maximumCandidateCount = 0;
    Int environmentCacheMissCount = 0;
    Int behaviorCacheMissCount = 0;

    bool operator==(const ResolutionDiagnostics&) const = default;
};

}  // namespace vxm::traffic
