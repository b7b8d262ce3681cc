#include "Vexmoor_Editor/runtime/ai/planning/EnemyRetreat.h"

#include <algorithm>

namespace vxm {
namespace {

using namespace EnemyMetrics;
using Cause = EnemyCombatTaskTerminalReason::Cause;
using Phase = EnemyCreateDistanceTaskPhase;

/// One enemy's step away from its target.
class Retreat {
public:
    Retreat(EnemyCreateDistanceTaskState& task, EnemyDriver& driver, EnemyGunnery& gunnery, double detectionTime)
        : task_(task),
          driver_(driver),
          tick_(driver.tick),
          mobile_(driver.mobile()),
          gunnery_(gunnery),
          detectionTime_(detectionTime),
          target_(driver.tick.target.position),
          distance_(driver.distanceTo(target_))
    {
    }

    std::optional<Cause> advance()
    {
        if (distance_ > firingRange())
            return Cause::rangeInvalidated;
        if (!isInsideStandoff(distance_, mobile_.standoffDistance))
            return reorient();

        const double endpointDistance = distance(task_.plan.endpoint(), target_);
        if (isInsideStandoff(endpointDistance, mobile_.standoffDistance))
            return Cause::spacingInvalidated;
        if (endpointDistance > firingRange())
            return Cause::rangeInvalidated;
        task_.phase = Phase::followingRoute;
        return steerToward(nextWaypoint());
    }

private:
    double firingRange() const { return driver_.enemy.configuration.firingRange; }
    bool reverses() const { return mobile_.retreatManeuver == MobRetreatManeuver::reverse; }
    double retreatSpeed() const { return reverses() ? mobile_.reverseSpeed : mobile_.chaseSpeed; }

    std::optional<Cause> reorient()
    {
        task_.phase = Phase::reorienting;
        if (driver_.turnToward(driver_.bearingTo(target_)) <= aimTolerance)
            return Cause::completed;
        return std::nullopt;
    }

    /// The last waypoint is never passed: the standoff circle comes first.
    Point nextWaypoint()
    {
        const std::vector<Point>& waypoints = task_.plan.waypoints();
        const double tolerance = driver_.looseTolerance(retreatSpeed());
        std::size_t& index = task_.waypointIndex;
        while (index + 1 < waypoints.size() && driver_.distanceTo(waypoints[index]) <= tolerance)
            ++index;
        return waypoints[index];
    }

    std::optional<Cause> steerToward(Point waypoint)
    {
        const Point position = driver_.position();
        const double bearing = driver_.bearingTo(waypoint);
        const double error = driver_.turnToward(reverses() ? driver_.bearingTo(target_) : bearing);
        const double outwardness = dot(waypoint - position, position - target_);
        if (outwardness < 0 || !tick_.hasLineOfSight(waypoint, target_) ||
            !tick_.isClear(position, waypoint, routeRadius))
            return Cause::planInvalidated;
        if (error >= steeringTolerance || tick_.deltaTime <= 0)
            return std::nullopt;

        const double speed = limitedSpeed(driver_.distanceTo(waypoint), outwardness);
        return reverses() ? reverseToward(waypoint, bearing, speed) : driveToward(waypoint, bearing, speed);
    }

    /// Neither crosses the standoff circle nor passes the waypoint within the tick.
    double limitedSpeed(double waypointDistance, double outwardness) const
    {
        const double room = mobile_.standoffDistance * mobile_.standoffDistance - distance_ * distance_;
        const double outward = outwardness / waypointDistance;
        const double circleDistance = room / (outward + std::sqrt(room + outward * outward));
        return std::min(retreatSpeed(), std::min(circleDistance, waypointDistance) / tick_.deltaTime);
    }

    std::optional<Cause> reverseToward(Point waypoint, double bearing, double speed)
    {
        if (!driver_.tryDrive(bearing, speed, routeRadius))
            return Cause::planInvalidated;
        constrainTo(waypoint);
        if (mobile_.fireWhileRetreating) {
            if (const auto shot = gunnery_.prepareShot(driver_, detectionTime_).shot)
                gunnery_.fire(driver_.enemy, *shot, tick_.currentTime);
        }
        return std::nullopt;
    }

    std::optional<Cause> driveToward(Point waypoint, double bearing, double speed)
    {
        constrainTo(waypoint);
        driver_.turnToward(bearing);
        if (!driver_.tryDrive(driver_.intent.heading, speed, routeRadius))
            return Cause::planInvalidated;
        return std::nullopt;
    }

    void constrainTo(Point waypoint)
    {
        EnemyMotionContext& context = driver_.intent.context;
        context = EnemyMotionContext::navigating(routeRadius);
        context.constraint = {target_, waypoint, distance_, std::min(firingRange(), mobile_.standoffDistance)};
    }

    EnemyCreateDistanceTaskState& task_;
    EnemyDriver& driver_;
    const EnemyTick& tick_;
    const MobileMobRuntimeConfiguration& mobile_;
    EnemyGunnery& gunnery_;
    double detectionTime_;
    Point target_;
    double distance_;
};

}  // namespace

std::optional<Cause> planCreateDistanceStep(EnemyCreateDistanceTaskState& task, EnemyDriver& driver,
                                            EnemyGunnery& gunnery, double detectionTime)
{
    return Retreat(task, driver, gunnery, detectionTime).advance();
}

}  // namespace vxm
