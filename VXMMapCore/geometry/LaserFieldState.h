#pragma once

#include "VXMMapCore/geometry/MapLaserTopology.h"

namespace vxm {

/// How a beam stands now.
struct LaserConnectionPhase {
    enum class Kind { restoring, active, absent };

    Kind kind = Kind::active;
    /// From 0 towards 1 while restoring; otherwise 0.
    double progress = 0;

    static constexpr LaserConnectionPhase restoring(double progress) { return {Kind::restoring, progress}; }
    static constexpr LaserConnectionPhase active() { return {Kind::active}; }
    static constexpr LaserConnectionPhase absent() { return {Kind::absent}; }

    bool operator==(const LaserConnectionPhase&) const = default;
};

/// Counts down the time until each laser endpoint that was shot is whole again.
class LaserFieldState {
public:
    static constexpr double disruptionDuration = 5.0;
    /// The last part of a disruption, in which the beams fade back in.
    static constexpr double restoringDuration = 0.5;

    LaserFieldState() = default;
    /// Every beam starts active.
    explicit LaserFieldState(const MapLaserTopology& topology);

    /// The same times for a rebuilt topology, which must have the same endpoints.
    static LaserFieldState carrying(const LaserFieldState& state, const MapLaserTopology& from,
                                    const MapLaserTopology& to);

    const std::map<MapLaserEndpoint, double>& remainingByEndpoint() const { return remainingByEndpoint_; }

    /// The time must be finite and not negative.
    void advance(double seconds);
    /// Starts the endpoint's full disruption afresh. It must be one of the field's.
    void disrupt(const MapLaserEndpoint& endpoint);

    LaserConnectionPhase phase(const MapLaserConnection& connection) const;
    /// The interior cells of the active beams.
    std::set<MapCell> blockedCells(const MapLaserTopology& topology) const;

    bool operator==(const LaserFieldState&) const = default;

private:
    double remaining(const MapLaserEndpoint& endpoint) const;

    std::map<MapLaserEndpoint, double> remainingByEndpoint_;
};

}  // namespace vxm
