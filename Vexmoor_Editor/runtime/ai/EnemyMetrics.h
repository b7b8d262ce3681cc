#pragma once

#include "Platform/base/Numbers.h"
#include "VXMMapCore/geometry/MapGrid.h"

/// The lengths, angles and rates that all enemies share, in points, radians and seconds.
namespace vxm::EnemyMetrics {

inline constexpr double tileLength = MapGrid::tileLength;

/// Added to every radius that is tested against static geometry.
inline constexpr double clearanceMargin = 0.5;
/// An enemy's own radius: the least that it keeps from a wall.
inline constexpr double routeRadius = tileLength * 0.4375;
/// Leaves equal room on both sides in a corridor one cell wide.
inline constexpr double routeCorridor = routeRadius + (tileLength / 2 - routeRadius - clearanceMargin) / 2;
static_assert(routeCorridor > routeRadius, "Enemy collision geometry leaves no traversable route corridor");
/// Kept when cutting across open floor.
inline constexpr double wideRouteRadius = routeRadius + tileLength / 2;
/// The least distance between the centres of two enemies that pass each other, a turret among them: traffic keeps
/// bodies this far apart, and routes keep it from a turret's centre.
inline constexpr double obstacleClearance = 2 * routeRadius + clearanceMargin;

/// An enemy this near a point stands on it.
inline constexpr double standingTolerance = tileLength / 64;
/// By how much a distance may miss a standoff bound.
inline constexpr double standoffMargin = 0.0001;
/// An enemy faces its target when it is off by no more than this.
inline constexpr double aimTolerance = 0.17453292519943295;
/// An enemy that must follow a line exactly moves only when it is off by less than this.
inline constexpr double steeringTolerance = 1e-6;

/// Routes are planned again, and failed ones tried again, after this long.
inline constexpr double retryDelay = 1.0;
/// An enemy that makes no progress for this long is stuck.
inline constexpr double stallTime = 0.35;
/// A patrol enemy that travels and gets nowhere for this long is reported to the designer.
inline constexpr double patrolWatchdogDelay = 30.0;
/// A patrol destination, or a patroller's post, that traffic has kept an enemy from for this long is given up: an
/// eighth of the watchdog's delay. A knot of patrollers comes apart as one of them gives its way up and tries another,
/// and it often takes several such tries.
inline constexpr double giveUpDelay = patrolWatchdogDelay / 8;
/// A held patroller (see `patrolHeldDelay`) gives each further leg up after this long: half the give-up delay. It has
/// waited a leg out already, and only trying other ways gets it out of a knot: in a lane one cell wide, where no one
/// can pass another, it takes many tries before the one held deepest in it gets out, so they must be short enough for
/// many to fit in the watchdog's delay. One not yet held waits the whole give-up delay, which traffic needs to take it
/// round another on open floor or in a lane two cells wide, or along behind a slow one.
inline constexpr double heldGiveUpDelay = giveUpDelay / 2;
/// A chaser that has kept within a cell of one spot for this long on its way to the spot it means to stand in gives
/// that spot up: a third of the watchdog's delay.
inline constexpr double heldDelay = patrolWatchdogDelay / 3;
/// A patroller that has kept within a cell of one spot for this long, leg after leg, is held: it chooses its next leg
/// out of that cell, and those beside it in a lane one cell wide make room for it. As long as traffic takes to make it
/// give a leg up, so that it is held by the time it chooses again. In such a lane those beside it make room one at a
/// time, a leg each, and a patroller held for a third of the watchdog's delay before any of them began was still held
/// for most of the delay when the last had made room.
inline constexpr double patrolHeldDelay = giveUpDelay;

constexpr double acceleration(double maximumSpeed)
{
    return maximumSpeed * maximumSpeed / tileLength;
}

constexpr double deceleration(double maximumSpeed)
{
    return 2 * acceleration(maximumSpeed);
}

/// An alerted enemy swings round to its target at a full turn a second or faster.
constexpr double pivotTurnRate(double turnRate)
{
    return std::max(turnRate, 2 * pi);
}

}  // namespace vxm::EnemyMetrics
