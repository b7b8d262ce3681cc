#include "Vexmoor_Editor/runtime/ai/navigation/Trajectory.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"
#include "Vexmoor_Editor/runtime/ai/navigation/SweptCircle.h"

#include <algorithm>

namespace vxm {
namespace {

using namespace EnemyMetrics;

constexpr double cornerThreshold = 1e-6;
/// Of the shorter hop, so that the arcs at its two ends never meet.
constexpr double longestCutFraction = 0.45;
constexpr double shortestCut = tileLength / 64;
constexpr double arcStep = tileLength / 16;
/// Of the turn rate; the rest is left for steering corrections.
constexpr double arcTurnFraction = 0.85;
/// An enemy that slides along a turret's body steps this far at a time, and this much away from it for each step.
constexpr double slideStep = tileLength / 16;
constexpr double slideOutwardShare = 0.125;

/// Two hops that meet, with the radii that clear them.
struct Corner {
    Point before;
    Point apex;
    Point after;
    double radiusIn = 0;
    double radiusOut = 0;

    Vector incoming() const { return apex - before; }
    Vector outgoing() const { return after - apex; }
    double arcClearance() const { return std::max(radiusIn, radiusOut); }
};

/// A circular arc that leaves the incoming hop at its first point and joins the outgoing one at its last.
struct Arc {
    double radius = 0;
    std::vector<Point> points;
};

/// `cut` is how far from the apex the arc begins and ends.
Arc arcAt(const Corner& corner, double turnAngle, double cut)
{
    const Vector in = corner.incoming().normalized();
    const Vector out = corner.outgoing().normalized();
    const double side = cross(in, out) > 0 ? 1 : -1;
    const double radius = cut / std::tan(turnAngle / 2);
    const Point entry = corner.apex - in * cut;
    const Point centre = entry + in.perpendicular() * (side * radius);
    const double entryAngle = (entry - centre).angle();
    const double pieceCount = std::max(1.0, std::ceil(turnAngle * radius / arcStep));

    Arc arc{radius, {entry}};
    for (int piece = 1; piece < pieceCount; ++piece)
        arc.points.push_back(centre + Vector::fromAngle(entryAngle + side * turnAngle * piece / pieceCount) * radius);
    arc.points.push_back(corner.apex + out * cut);
    return arc;
}

/// Gathers a trajectory's points, corner by corner.
class TrajectoryBuilder {
public:
    TrajectoryBuilder(const EnemyWorldContext& world, DrivingLimits limits) : world_(world), limits_(limits) {}

    void addCorner(const Corner& corner)
    {
        const double speed = limits_.maximumSpeed;
        if (const std::optional<Arc> arc = widestClearArc(corner)) {
            const double arcSpeed = std::min(arcTurnFraction * limits_.turnRate * arc->radius, speed);
            appendTrajectoryPoint({arc->points.front(), speed, arcSpeed, corner.radiusIn});
            for (const Point point : std::span(arc->points).subspan(1))
                appendTrajectoryPoint({point, arcSpeed, arcSpeed, corner.arcClearance()});
            return;
        }
        const bool runsStraightOn = dot(corner.incoming(), corner.outgoing()) > 0 &&
                                    std::abs(cross(corner.incoming(), corner.outgoing())) <= cornerThreshold;
        if (!runsStraightOn)
            appendTrajectoryPoint(stopPoint({corner.apex, corner.radiusIn}, speed));
        else if (corner.radiusIn != corner.radiusOut)
            appendTrajectoryPoint({corner.apex, speed, speed, corner.radiusIn});
    }

    std::vector<EnemyTrajectoryPoint> finish(EnemyRouteAnchor last)
    {
        appendTrajectoryPoint(stopPoint(last, limits_.maximumSpeed));
        applyAccelerationLimits(points_, deceleration(limits_.maximumSpeed));
        return std::move(points_);
    }

private:
    std::optional<Arc> widestClearArc(const Corner& corner) const
    {
        const Vector in = corner.incoming().normalized();
        const Vector out = corner.outgoing().normalized();
        const double turnAngle = std::acos(std::clamp(dot(in, out), -1.0, 1.0));
        if (turnAngle <= cornerThreshold || turnAngle >= pi - cornerThreshold ||
            std::abs(cross(in, out)) <= cornerThreshold)
            return std::nullopt;

        const double fullSpeedCut = limits_.maximumSpeed / limits_.turnRate * std::tan(turnAngle / 2);
        const double shorterHop = std::min(corner.incoming().length(), corner.outgoing().length());
        // The cut is finite and halves exactly, so it falls below the shortest within a few tries.
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
        for (double cut = std::min(fullSpeedCut, longestCutFraction * shorterHop); cut >= shortestCut; cut /= 2) {
            Arc arc = arcAt(corner, turnAngle, cut);
            if (isClear(arc, corner))
                return arc;
        }
        return std::nullopt;
    }

    bool isClear(const Arc& arc, const Corner& corner) const
    {
        const auto isBlocked = [&](Point from, Point to) {
            return !world_.enemyMovementClearance(from, to, corner.arcClearance());
        };
        return std::ranges::adjacent_find(arc.points, isBlocked) == arc.points.end() &&
               world_.enemyMovementClearance(corner.before, arc.points.front(), corner.radiusIn) &&
               world_.enemyMovementClearance(arc.points.back(), corner.after, corner.radiusOut);
    }

    void appendTrajectoryPoint(const EnemyTrajectoryPoint& point)
    {
        if (points_.empty() || points_.back().position != point.position) {
            points_.push_back(point);
            return;
        }
        EnemyTrajectoryPoint& last = points_.back();
        last.segmentSpeedLimit = std::min(last.segmentSpeedLimit, point.segmentSpeedLimit);
        last.speedLimit = std::min(last.speedLimit, point.speedLimit);
    }

    const EnemyWorldContext& world_;
    DrivingLimits limits_;
    std::vector<EnemyTrajectoryPoint> points_;
};

/// Whether a hop drives an enemy into a turret's body: traffic keeps the two bodies' centres a contact distance apart,
/// and lets an enemy within that reach slide past or back away, but never come nearer.
bool drivesIntoBody(Point body, Point from, Point to)
{
    return dot(from - body, to - from) < 0 &&
           squaredDistanceToSegment(body, from, to) < obstacleClearance * obstacleClearance;
}

bool drivesIntoAny(const MapGrid& grid, std::span<const MapCell> turrets, Point from, Point to)
{
    return std::ranges::any_of(turrets,
                               [&](MapCell cell) { return drivesIntoBody(grid.scenePosition(cell), from, to); });
}

/// Where an enemy whose way on to `next` drives into a turret's body first slides to: along the body, as traffic lets
/// it, and a little away from it, until its way on clears the body. Nothing when its way does not drive into one, or
/// when walls or a cell's length leave it no such spot.
std::optional<Point> slideOffBody(const EnemyWorldContext& world, std::span<const MapCell> turrets, Point start,
                                  Point next)
{
    const MapGrid& grid = world.grid();
    const auto pressed = std::ranges::find_if(
        turrets, [&](MapCell cell) { return drivesIntoBody(grid.scenePosition(cell), start, next); });
    if (pressed == turrets.end())
        return std::nullopt;
    const Vector outward = (start - grid.scenePosition(*pressed)).normalized();
    const Vector along = outward.perpendicular() * (dot(outward.perpendicular(), next - start) < 0 ? -1 : 1);
    const Vector slide = (along + outward * slideOutwardShare).normalized();
    for (double length = slideStep; length <= tileLength; length += slideStep) {
        const Point aside = start + slide * length;
        if (!world.enemyMovementClearance(start, aside, routeRadius))
            return std::nullopt;
        if (!drivesIntoAny(grid, turrets, aside, next))
            return aside;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<EnemyRouteAnchor>> routeAnchors(const EnemyWorldContext& world,
                                                          std::span<const Point> waypoints, Point start,
                                                          double fallbackRadius, std::span<const MapCell> walled)
{
    std::vector<EnemyRouteAnchor> anchors;
    Point current = start;
    const auto clears = [&](std::size_t index, double radius) {
        return world.enemyMovementClearance(current, waypoints[index], radius);
    };
    // A hop pulled tight past the path's waypoints would cut across the cells that the path goes round, as a turret's:
    // it keeps an enemy's own room from them. Kept as wide as from walls, the many hops between turrets broke up into
    // stops at cell centres, and the crowd among them slowed to a jam. A wide hop may back out of a turret's cell, but
    // not drive into its body.
    const auto clearsWidely = [&](std::size_t index) {
        const SweptCircle sweep{current, waypoints[index], routeRadius + clearanceMargin};
        return clears(index, wideRouteRadius) && !drivesIntoAny(world.grid(), walled, current, waypoints[index]) &&
               std::ranges::none_of(walled, [&](MapCell cell) { return sweep.isBlockedBy(world.grid().square(cell)); });
    };
    // From a spot that the crowd pressed it to, against a turret's body, an enemy's way on to the path's first cell
    // may run along the body nearer than traffic lets it come, and traffic held it there, leg after leg, however wide
    // or narrow the hop. Sliding along the body first, as traffic lets it, it gets round.
    if (!waypoints.empty()) {
        if (const std::optional<Point> aside = slideOffBody(world, walled, start, waypoints.front())) {
            anchors.push_back({*aside, routeRadius});
            current = *aside;
        }
    }
    for (std::size_t index = 0; index < waypoints.size(); ++index) {
        if (clearsWidely(index)) {
            while (index + 1 < waypoints.size() && clearsWidely(index + 1))
                ++index;
            anchors.push_back({waypoints[index], wideRouteRadius});
        } else if (clears(index, fallbackRadius)) {
            anchors.push_back({waypoints[index], fallbackRadius});
        } else if (clears(index, routeRadius)) {
            anchors.push_back({waypoints[index], routeRadius});
        } else {
            return std::nullopt;
        }
        current = waypoints[index];
    }
    return anchors;
}

std::optional<std::vector<EnemyTrajectoryPoint>> trajectory(const EnemyWorldContext& world,
                                                            std::span<const EnemyRouteAnchor> anchors, Point start,
                                                            DrivingLimits limits)
{
    require(limits.maximumSpeed > 0 && std::isfinite(limits.maximumSpeed) && limits.turnRate > 0 &&
                std::isfinite(limits.turnRate),
            "Enemy trajectory requires positive finite speed and turn rate");
    if (anchors.empty())
        return std::vector<EnemyTrajectoryPoint>{};

    TrajectoryBuilder builder(world, limits);
    Point before = start;
    for (std::size_t index = 0; index + 1 < anchors.size(); ++index) {
        const EnemyRouteAnchor& apex = anchors[index];
        const EnemyRouteAnchor& after = anchors[index + 1];
        if (apex.position == before || apex.position == after.position)
            return std::nullopt;
        builder.addCorner({before, apex.position, after.position, apex.clearanceRadius, after.clearanceRadius});
        before = apex.position;
    }
    return builder.finish(anchors.back());
}

EnemyTrajectoryPoint stopPoint(EnemyRouteAnchor anchor, double maximumSpeed)
{
    return {.position = anchor.position,
            .segmentSpeedLimit = maximumSpeed,
            .speedLimit = 0,
            .clearanceRadius = anchor.clearanceRadius,
            .requiresStop = true};
}

void applyAccelerationLimits(std::span<EnemyTrajectoryPoint> points, double deceleration)
{
    for (std::size_t count = points.size(); count >= 2; --count) {
        const EnemyTrajectoryPoint& next = points[count - 1];
        EnemyTrajectoryPoint& point = points[count - 2];
        const double brakingDistance = distance(point.position, next.position);
        point.speedLimit = std::min(point.speedLimit, approachSpeed(next.speedLimit, brakingDistance, deceleration));
    }
}

double approachSpeed(double finalSpeed, double distance, double deceleration)
{
    return std::sqrt(finalSpeed * finalSpeed + 2 * deceleration * distance);
}

}  // namespace vxm
