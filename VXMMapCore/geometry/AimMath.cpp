#include "VXMMapCore/geometry/AimMath.h"

#include "Platform/base/Fatal.h"

namespace vxm::AimMath {

namespace {

constexpr double fullTurn = 2 * pi;

}  // namespace

double wrapAngle(double angle)
{
    double wrapped = std::fmod(angle, fullTurn);
    if (wrapped <= -pi)
        wrapped += fullTurn;
    if (wrapped > pi)
        wrapped -= fullTurn;
    return wrapped;
}

double turn(double current, double target, double maxStep)
{
    const double step = std::min(std::max(wrapAngle(target - current), -maxStep), maxStep);
    return wrapAngle(current + step);
}

double leadAngle(Point origin, Point target, Vector velocity, double projectileSpeed, double leadFactor)
{
    const double flightTime = distance(origin, target) / projectileSpeed;
    const Point aim = target + velocity * flightTime * leadFactor;
    return (aim - origin).angle();
}

double leadAngleWithSpread(Point origin, Point target, Vector velocity, double projectileSpeed, double spread,
                           double leadFactor, RandomGenerator& generator)
{
    const double angle = leadAngle(origin, target, velocity, projectileSpeed, leadFactor);
    return spread > 0 ? wrapAngle(angle + generator.uniform(-spread, spread)) : angle;
}

Int directionSector(double dx, double dy, Int sectors)
{
    require(std::isfinite(dx) && std::isfinite(dy), "Direction sector requires finite components");
    require(dx != 0 || dy != 0, "Direction sector requires a nonzero direction");
    require(sectors >= 1, "Direction sector count must be greater than zero");

    double bearing = std::atan2(dx, dy);
    if (bearing < 0)
        bearing += fullTurn;
    const double sectorWidth = fullTurn / static_cast<double>(sectors);
    return saturatingInt(std::floor(bearing / sectorWidth + 0.5)) % sectors;
}

}  // namespace vxm::AimMath
