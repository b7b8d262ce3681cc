#pragma once

#include "Platform/base/Geometry.h"
#include "Platform/base/Numbers.h"
#include "Platform/base/Random.h"

/// The angle arithmetic of aiming and turning. Angles are radians, counter-clockwise from +x.
namespace vxm::AimMath {

/// How much of a target's predicted travel every shooter in the game allows for.
inline constexpr double leadFactor = 0.5;

/// The equal angle in (-pi, pi].
double wrapAngle(double angle);

/// Turns the shorter way, by at most `maxStep`.
double turn(double current, double target, double maxStep);

/// Where to aim at a moving target.
double leadAngle(Point origin, Point target, Vector velocity, double projectileSpeed, double leadFactor);

/// The lead angle, off by up to `spread` either way. Without a spread the generator is left alone.
double leadAngleWithSpread(Point origin, Point target, Vector velocity, double projectileSpeed, double spread,
                           double leadFactor, RandomGenerator& generator);

/// Sector 0 is centred on +y and the sectors run clockwise. The direction must be finite and not zero.
Int directionSector(double dx, double dy, Int sectors);

}  // namespace vxm::AimMath
