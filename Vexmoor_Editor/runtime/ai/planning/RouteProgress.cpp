#include "Vexmoor_Editor/runtime/ai/planning/RouteProgress.h"

#include "VXMMapCore/geometry/AimMath.h"
#include "Vexmoor_Editor/runtime/ai/navigation/EnemyNavigator.h"

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

using namespace EnemyMetrics;
using Route = EnemyRouteFollowingState;

/// Of the distance covered in the stall time, the share that counts as progress.
constexpr double progressFraction = 0.25;
/// The look-ahead grows by the distance covered in this many seconds.
constexpr double lookAheadTime = 0.2;
constexpr double tightSpotRadius = 1.5 * tileLength;
/// How long an enemy in a tight spot tries to line up exactly before it drives off as on open floor.
constexpr double lineUpTime = 2 * retryDelay;

double progressTolerance(double speed)
{
    return std::clamp(speed * stallTime * progressFraction, tileLength / 65536, standingTolerance);
}

/// Walks along the route, but not past a point at which the enemy must stop or slow down.
EnemyRouteAnchor lookAhead(const Route& route, Point position, double length)
{
    EnemyRouteAnchor reached{position, 0};
    for (std::size_t index = route.pointIndex; index < route.points.size(); ++index) {
        const EnemyTrajectoryPoint& point = route.points[index];
        reached.clearanceRadius = std::max(reached.clearanceRadius, point.clearanceRadius);
        const double gap = distance(reached.position, point.position);
        if (gap >= length && gap > 0)
            return {mix(reached.position, point.position, length / gap), reached.clearanceRadius};
        reached.position = point.position;
        length -= gap;
        const bool slowsDown =
            index + 1 < route.points.size() && route.points[index + 1].segmentSpeedLimit < point.segmentSpeedLimit;
        if (point.requiresStop || slowsDown)
            break;
    }
    return reached;
}

/// One enemy's step along its route.
class RouteFollower {
public:
    RouteFollower(EnemyDriver& driver, EnemyRouteMotionOwner owner, Point goal, double maximumSpeed)
        : driver_(driver),
          tick_(driver.tick),
          navigation_(driver.enemy.navigation),
          owner_(owner),
          goal_(goal),
          maximumSpeed_(maximumSpeed),
          arrivalTolerance_(owner == EnemyRouteMotionOwner::patrol ? driver.looseTolerance(maximumSpeed)
                                                                   : standingTolerance)
    {
    }

    RouteProgress advance()
    {
        const auto* retry = std::get_if<EnemyNavigationRetry>(&navigation_);
        if (retry && driver_.distanceTo(goal_) <= arrivalTolerance_)
            return RouteProgress::arrived;

        if (const Route* route = currentRoute()) {
            if (tick_.currentTime >= route->nextPathTime)
                navigation_ = replanned(*route);
        } else if (!retry || tick_.currentTime >= retry->at) {
            navigation_ = search(0, false);
        }
        Route* route = currentRoute();
        return route ? follow(*route) : wait(routeCorridor);
    }

private:
    Route* currentRoute() { return std::get_if<Route>(&navigation_); }

    EnemyNavigationState search(double currentSpeed, bool isRecovery) const
    {
        const DrivingLimits limits{maximumSpeed_, driver_.mobile().turnRate};
        return EnemyNavigator(tick_).buildRoute({driver_.position(), goal_, limits, currentSpeed, isRecovery});
    }

    /// Planning again is no progress, so the new route inherits the old one's record.
    EnemyNavigationState replanned(const Route& old) const
    {
        EnemyNavigationState next = search(old.commandedSpeed, false);
        if (auto* route = std::get_if<Route>(&next)) {
            if (steeringTargetOf(old) == steeringTargetOf(*route))
                route->bestHeadingError = old.bestHeadingError;
            route->lastProgressTime = old.lastProgressTime;
            route->recoveryAttempted = old.recoveryAttempted;
            // Planned again from the same tight spot, the enemy has been trying to line up there all along.
            if (!route->stuckPosition) {
                route->stuckPosition = old.stuckPosition;
                route->stuckTime = old.stuckTime;
            } else if (old.stuckPosition && distance(*route->stuckPosition, *old.stuckPosition) < tightSpotRadius) {
                route->stuckTime = old.stuckTime;
            }
        }
        return next;
    }

    std::optional<Point> steeringTargetOf(const Route& route) const
    {
        return steeringTarget(route, driver_.position(), tick_.world);
    }

    RouteProgress wait(double clearanceRadius)
    {
        if (std::get<EnemyNavigationRetry>(navigation_).reason == EnemyNavigationRetryReason::noRoute)
            return RouteProgress::unreachable;
        driver_.intent.context = EnemyMotionContext::navigating(clearanceRadius);
        return RouteProgress::blocked;
    }

    RouteProgress keepMoving(const Route& route)
    {
        driver_.intent.context = EnemyMotionContext::navigating(route.currentPoint().clearanceRadius, owner_);
        return RouteProgress::moving;
    }

    RouteProgress standOnRoute(Route& route)
    {
        route.commandedSpeed = 0;
        return keepMoving(route);
    }

    RouteProgress follow(Route& route)
    {
        while (!route.isComplete() && hasPassedCurrentPoint(route)) {
            ++route.pointIndex;
            route.bestHeadingError = infinity;
        }
        if (route.isComplete())
            return RouteProgress::arrived;

        const std::optional<Point> target = steeringTargetOf(route);
        if (!target)
            return isStalled(route) ? recover(route) : standOnRoute(route);
        const double headingError = steer(route, *target);
        if (tick_.deltaTime <= 0) {
            route.commandedSpeed = 0;
            return RouteProgress::moving;
        }
        route.commandedSpeed = nextSpeed(route, *target, headingError);
        if (!noteProgress(route) && isStalled(route))
            return recover(route);
        return drive(route, headingError);
    }

    /// The tolerances double as the speeds, in points per second, that count as having stopped.
    bool hasPassedCurrentPoint(const Route& route) const
    {
        const EnemyTrajectoryPoint& point = route.currentPoint();
        const double gap = driver_.distanceTo(point.position);
        const double speed = route.commandedSpeed;
        if (route.pointIndex + 1 == route.points.size())
            return gap <= arrivalTolerance_ && (!point.requiresStop || speed <= arrivalTolerance_);
        if (point.requiresStop)
            return gap <= standingTolerance && speed <= standingTolerance;

        const EnemyTrajectoryPoint& next = route.points[route.pointIndex + 1];
        const bool isBehind = dot(driver_.position() - point.position, next.position - point.position) < 0;
        const bool limitChanges = next.segmentSpeedLimit > point.segmentSpeedLimit ||
                                  next.segmentSpeedLimit < std::min(point.segmentSpeedLimit, speed);
        return !isBehind || (gap <= standingTolerance && !limitChanges);
    }

    /// Returns the heading error that remains. Turning towards the route is progress too.
    double steer(Route& route, Point target)
    {
        const bool hasDirection = driver_.distanceTo(target) > steeringTolerance;
        const double error = driver_.turnToward(hasDirection ? driver_.bearingTo(target) : driver_.intent.heading);
        if (error + steeringTolerance < route.bestHeadingError) {
            route.bestHeadingError = error;
            route.lastProgressTime = tick_.currentTime;
        }
        return error;
    }

    double nextSpeed(const Route& route, Point target, double headingError) const
    {
        const bool isInTightSpot = route.stuckPosition && driver_.distanceTo(*route.stuckPosition) < tightSpotRadius &&
                                   tick_.currentTime - route.stuckTime < lineUpTime;
        if (isInTightSpot && headingError >= steeringTolerance)
            return 0;
        const EnemyTrajectoryPoint& point = route.currentPoint();
        const double step = tick_.deltaTime;
        const double current = route.commandedSpeed;
        const double gap = driver_.distanceTo(point.position);
        const double braking = deceleration(maximumSpeed_);
        const double approach = approachSpeed(point.speedLimit, std::max(gap - step * current, 0.0), braking);
        const double wanted =
            std::min({approach, point.segmentSpeedLimit, maximumSpeed_}) * std::max(std::cos(headingError), 0.0);
        const double reachable =
            std::clamp(wanted, current - step * braking, current + step * acceleration(maximumSpeed_));
        const double speed =
            std::min({reachable, point.segmentSpeedLimit, driver_.distanceTo(target) / step,
                      point.requiresStop ? gap / step : infinity, turningSpeed(route, gap, headingError)});
        return speed > 0 && !turnsClear(route, target, speed) ? 0 : speed;
    }

    /// Whether the enemy can finish its turn on the move at this speed. Where its route runs wide of walls, the room
    /// the route keeps is enough; where it runs narrow, the arc it turns on, at the full turn rate, and the straight
    /// line on from the arc's end to the point it makes for must keep clear of them. At the mouth of a lane one cell
    /// wide, an enemy that drove off in mid-turn would come out of the turn beside the lane's line, where the lane
    /// leaves it no room to get back on; there it turns where it stands first.
    bool turnsClear(const Route& route, Point target, double speed) const
    {
        const double clearance = route.currentPoint().clearanceRadius;
        if (clearance >= wideRouteRadius)
            return true;
        const double heading = driver_.intent.heading;
        const double turn = driver_.distanceTo(target) > steeringTolerance
                                ? AimMath::wrapAngle(driver_.bearingTo(target) - heading)
                                : 0;
        if (std::abs(turn) <= steeringTolerance)
            return true;
        // In chords of at most 45 degrees, from which the arc strays by less than a tenth of its radius.
        constexpr int chords = 4;
        const double radius = std::copysign(speed / driver_.mobile().turnRate, turn);
        Point from = driver_.position();
        for (int chord = 1; chord <= chords; ++chord) {
            const double along = heading + turn * chord / chords;
            const Point to = driver_.position() +
                             Vector{std::sin(along) - std::sin(heading), std::cos(heading) - std::cos(along)} * radius;
            if (!tick_.isClear(from, to, clearance))
                return false;
            from = to;
        }
        return tick_.isClear(from, route.currentPoint().position, clearance);
    }

    /// The fastest speed at which the enemy's turn still brings it onto a point where it must stand, that far off its
    /// heading. Faster, it would circle the point a few points off, never nearer than the standing tolerance, for as
    /// long as it tried. The end of a patrol is reached nearly, and farther off the enemy has room to turn.
    double turningSpeed(const Route& route, double gap, double headingError) const
    {
        const bool isLast = route.pointIndex + 1 == route.points.size();
        const bool mustStand = route.currentPoint().requiresStop && (!isLast || arrivalTolerance_ <= standingTolerance);
        const double offHeading = std::sin(std::min(headingError, pi / 2));
        if (!mustStand || gap > tileLength / 4 || offHeading <= 0)
            return infinity;
        return gap * driver_.mobile().turnRate / (2 * offHeading);
    }

    /// Returns whether the enemy has come measurably nearer to the route's end.
    bool noteProgress(Route& route) const
    {
        const double remaining = route.remainingDistance(driver_.position());
        const bool hasProgressed = route.bestRemainingDistance - remaining >= progressTolerance(route.commandedSpeed);
        if (hasProgressed)
            route.recoveryAttempted = false;
        if (hasProgressed || driver_.enemy.recovery) {
            route.bestRemainingDistance = std::min(route.bestRemainingDistance, remaining);
            route.lastProgressTime = tick_.currentTime;
        }
        return hasProgressed;
    }

    /// While the motion system manoeuvres the enemy free, the route's own clock does not run.
    bool isStalled(const Route& route) const
    {
        return !driver_.enemy.recovery && tick_.currentTime - route.lastProgressTime >= stallTime;
    }

    RouteProgress drive(Route& route, double headingError)
    {
        const EnemyTrajectoryPoint& point = route.currentPoint();
        if (route.commandedSpeed <= 0 ||
            driver_.tryDrive(driver_.intent.heading, route.commandedSpeed, point.clearanceRadius))
            return keepMoving(route);
        const bool onlyNeedsToTurn = driver_.turnStep() < headingError &&
                                     tick_.isClear(driver_.position(), point.position, point.clearanceRadius);
        return onlyNeedsToTurn ? standOnRoute(route) : recover(route);
    }

    RouteProgress recover(const Route& stuck)
    {
        const double clearanceRadius = stuck.currentPoint().clearanceRadius;
        if (stuck.recoveryAttempted)
            navigation_ = EnemyNavigationRetry{tick_.currentTime + retryDelay, EnemyNavigationRetryReason::blocked};
        else
            navigation_ = search(0, true);
        const Route* route = currentRoute();
        if (!route)
            return wait(clearanceRadius);
        return route->isComplete() ? RouteProgress::arrived : keepMoving(*route);
    }

    EnemyDriver& driver_;
    const EnemyTick& tick_;
    EnemyNavigationState& navigation_;
    EnemyRouteMotionOwner owner_;
    Point goal_;
    double maximumSpeed_;
    double arrivalTolerance_;
};

}  // namespace

RouteProgress routeProgress(EnemyDriver& driver, EnemyRouteMotionOwner owner, Point goal, double maximumSpeed)
{
    return RouteFollower(driver, owner, goal, maximumSpeed).advance();
}

std::optional<Point> steeringTarget(const Route& route, Point position, const EnemyWorldContext& world)
{
    if (route.isComplete())
        return std::nullopt;
    const double longest = std::min(tileLength / 2, tileLength / 4 + lookAheadTime * route.commandedSpeed);
    // At most half a tile, halved exactly: six tries at the most.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (double length = longest; length >= standingTolerance; length /= 2) {
        const EnemyRouteAnchor target = lookAhead(route, position, length);
        if (world.enemyMovementClearance(position, target.position, target.clearanceRadius))
            return target.position;
    }
    const EnemyTrajectoryPoint& point = route.currentPoint();
    if (world.enemyMovementClearance(position, point.position, point.clearanceRadius))
        return point.position;
    return std::nullopt;
}

}  // namespace vxm
