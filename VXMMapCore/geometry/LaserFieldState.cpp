#include "VXMMapCore/geometry/LaserFieldState.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"

#include <ranges>

namespace vxm {

LaserFieldState::LaserFieldState(const MapLaserTopology& topology)
{
    for (const MapLaserEndpoint& endpoint : topology.endpoints)
        remainingByEndpoint_.emplace(endpoint, 0.0);
}

LaserFieldState LaserFieldState::carrying(const LaserFieldState& state, const MapLaserTopology& from,
                                          const MapLaserTopology& to)
{
    require(from.endpoints == to.endpoints &&
                std::ranges::equal(std::views::keys(state.remainingByEndpoint_), to.endpoints),
            "A rebuilt laser field must keep its endpoints");
    return state;
}

void LaserFieldState::advance(double seconds)
{
    require(std::isfinite(seconds) && seconds >= 0, "A laser field advances by a finite time of zero or more");
    for (double& time : std::views::values(remainingByEndpoint_))
        time = std::max(time - seconds, 0.0);
}

void LaserFieldState::disrupt(const MapLaserEndpoint& endpoint)
{
    double* time = lookup(remainingByEndpoint_, endpoint);
    require(time != nullptr, "Only an endpoint of the laser field can be disrupted");
    *time = disruptionDuration;
}

double LaserFieldState::remaining(const MapLaserEndpoint& endpoint) const
{
    const double* time = lookup(remainingByEndpoint_, endpoint);
    return time ? *time : 0;
}

LaserConnectionPhase LaserFieldState::phase(const MapLaserConnection& connection) const
{
    const double time = std::max(remaining(connection.first), remaining(connection.second));
    if (time <= 0)
        return LaserConnectionPhase::active();
    if (time > restoringDuration)
        return LaserConnectionPhase::absent();
    return LaserConnectionPhase::restoring(1 - time / restoringDuration);
}

std::set<MapCell> LaserFieldState::blockedCells(const MapLaserTopology& topology) const
{
    std::set<MapCell> cells;
    for (const MapLaserConnection& connection : topology.connections) {
        if (phase(connection) == LaserConnectionPhase::active())
            cells.insert(connection.interiorCells.begin(), connection.interiorCells.end());
    }
    return cells;
}

}  // namespace vxm
