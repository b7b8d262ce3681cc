#pragma once

#include "VXMMapCore/geometry/MapLaserTopology.h"

#include <cstdint>
#include <optional>

namespace vxm {

/// What a beam is seen to do. The values are the laser shader's modes.
enum class LaserSegmentPhase { active, collapsing, absent, restoring };

/// The look of a beam at one moment.
struct LaserSegmentPresentation {
    LaserSegmentPhase phase = LaserSegmentPhase::active;
    /// 0 or 1 while collapsing, 0 to 5 while restoring.
    Int frame = 0;
    /// 0 to 2 during a pulse of an active beam.
    std::optional<Int> zapFrame{};

    bool operator==(const LaserSegmentPresentation&) const = default;
};

/// When, and how often, a beam zaps within one cycle.
struct LaserZapCycle {
    Int start = 0;
    Int pulses = 0;
};

/// Depends on the two cells alone, so a beam flickers the same way in every attempt.
std::uint64_t laserVariationHash(const MapLaserConnection& connection);
LaserZapCycle laserZapCycle(Int cycle, std::uint64_t hash);
std::optional<Int> laserZapFrame(std::uint64_t hash, double time);

/// `remaining` is the longer of the times that the beam's endpoints need to be whole again.
LaserSegmentPresentation laserSegmentPresentation(double remaining, std::optional<Int> zapFrame);

}  // namespace vxm
