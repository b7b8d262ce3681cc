#pragma once

#include "Vexmoor_Editor/runtime/ai/traffic/MotionTypes.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vxm::traffic {

/// For how many resolutions in a row an actor has yielded to traffic.
struct YieldState {
    Purpose purpose = Purpose::navigate;
    Int count = 0;
};

/// The side on which an actor is passing another, remembered so that it does not dither.
struct PassingState {
    Purpose purpose = Purpose::navigate;
    /// +1 counter-clockwise, -1 clockwise.
    int side = 0;
    double remainingDuration = 0;
};

/// One way out of static geometry, and the clearance kept while following it.
struct StaticEscapeHeading {
    double heading = 0;
    double clearanceRadius = 0;
};

/// Up to 43 headings are tried, each at two radii.
inline constexpr std::size_t maximumEscapeDirectionCount = 86;

/// A set of indices into `StaticEscapeState::directions`.
using DirectionSet = std::bitset<maximumEscapeDirectionCount>;

/// A navigating actor's attempt to get clear of static geometry.
struct StaticEscapeState {
    Point origin{};
    std::vector<StaticEscapeHeading> directions{};
    std::size_t activeDirectionIndex = 0;
    /// Directions found blocked, given up or already followed, which the escape will not take up again.
    DirectionSet retiredDirectionIndices{};
    bool advanceRequested = false;

    const StaticEscapeHeading& activeDirection() const { return directions[activeDirectionIndex]; }
};

/// What the resolver remembers of one actor, for as long as every resolution has a request from it.
struct ActorMemory {
    std::optional<YieldState> yield;
    std::optional<PassingState> passing;
    std::optional<StaticEscapeState> escape;
    /// Where the actor stood when traffic began to hold it up, and in how many resolutions since then traffic has kept
    /// it there while it wanted to move or to turn. Only getting clear of that spot breaks the run; resolutions in
    /// which it wanted nothing, or traffic did not limit it, do not count.
    std::optional<Point> holdOrigin;
    Int heldCount = 0;
    /// The version of the static environment against which the actor's position was last audited.
    std::optional<std::uint64_t> staticAuditVersion;
};

/// Which member of a pair has precedence. An inactive state names the one whose turn is next.
struct RightOfWayState {
    Int ownerID = 0;
    bool isActive = false;

    bool operator==(const RightOfWayState&) const = default;
};

}  // namespace vxm::traffic
