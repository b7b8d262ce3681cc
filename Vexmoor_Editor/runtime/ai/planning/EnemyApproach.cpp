#include "Vexmoor_Editor/runtime/ai/planning/EnemyApproach.h"

#include "Vexmoor_Editor/runtime/ai/navigation/SweptCircle.h"
#include "Vexmoor_Editor/runtime/ai/navigation/Trajectory.h"
#include "Vexmoor_Editor/runtime/ai/planning/RouteProgress.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace vxm {
namespace {

using namespace EnemyMetrics;

constexpr double sideOffset = 2 * obstacleClearance;
/// How much nearer a spot than the one that chose it before another chaser must be to take it from it.
constexpr double claimFavour = tileLength / 2;

/// Whether a chaser with no route to the target stands where it means to stand: on its stand-in spot, or, having given
/// every spot nearer up, still where it is. Pushed by its neighbours, it stands a little off its spot's centre.
bool standsWhereItMeansTo(const Enemy& enemy, const EnemyCloseDistanceTaskState& task)
{
    if (task.standInSpot)
        return distance(enemy.body.position, *task.standInSpot) <= tileLength / 8;
    return !task.keptFromSpots.empty() && enemy.body.velocity == Vector{};
}

/// One on its way in range to its stand-in spot does not hold its ground yet: the floor it crosses is not barred round
/// it, as none is round one that closes in from out of range. One with no route to the target that stands where it
/// means to stand holds its ground out of range too: it moves on only when a spot nearer comes free, and traffic held
/// one whose way to a spot ran through it behind it until that one gave the spot up, and the next that chose the spot
/// after it too, while one across the crowd stood beyond range for half a minute.
bool holdsItsGround(const Enemy& enemy, Point target)
{
    const auto* chase = enemy.behaviorAs<EnemyChaseState>();
    if (!chase)
        return enemy.isTurret();
    if (enemy.knockback || chase->combat.taskAs<EnemyCreateDistanceTaskState>())
        return false;
    const auto* closing = chase->combat.taskAs<EnemyCloseDistanceTaskState>();
    const double range = enemy.configuration.firingRange;
    if (closing && standsWhereItMeansTo(enemy, *closing))
        return true;
    return distance(enemy.body.position, target) <= range &&
           !(closing && isBoundForStandInSpot(*closing, enemy.body.position, target, range));
}

/// The route that the enemy follows to its stand-in spot, if it follows one there.
const EnemyRouteFollowingState* routeThere(const Enemy& enemy, Point spot)
{
    const auto* route = std::get_if<EnemyRouteFollowingState>(&enemy.navigation);
    return route && !route->isComplete() && route->points.back().position == spot ? route : nullptr;
}

/// Whether the enemy still knows how long its last way to a contested spot was: while it keeps within a cell of where
/// it measured it.
bool remembersWay(const Enemy& enemy, const EnemyStandInWay& way)
{
    return distance(enemy.body.position, way.from) < tileLength;
}

/// The last way that the enemy followed to the spot, if it remembers it.
const EnemyStandInWay* rememberedWay(const Enemy& enemy, const EnemyCloseDistanceTaskState& task, Point spot)
{
    const auto way = std::ranges::find(task.lastWays, spot, &EnemyStandInWay::spot);
    return way != task.lastWays.end() && remembersWay(enemy, *way) ? &*way : nullptr;
}

/// A sidestep is driven along the exact line; any other goal is swung towards while under way. An enemy that is to
/// stand on its goal brakes for it, as a route's end would have it do, and swings towards it only by steps from whose
/// end the straight way there is still clear: else it turns on the spot first. At the mouth of a lane one cell wide,
/// one that swung towards a spot in the lane drove sideways off the clear line, lost it, turned back along a route to
/// its own cell's centre and found the line again, to and fro, until it gave the spot up a step from it.
void approachDirectly(EnemyDriver& driver, Point goal, double radius, bool isSidestep, bool standsThere = false)
{
    driver.intent.context = EnemyMotionContext::navigating(radius);
    const double error = driver.turnToward(driver.bearingTo(goal));
    if (error >= (isSidestep ? steeringTolerance : pi / 2)) {
        driver.intent.context.purpose = traffic::Purpose::hold;
        return;
    }
    if (driver.tick.deltaTime <= 0)
        return;
    const double alignment = isSidestep ? 1 : std::cos(error);
    const double chaseSpeed = driver.mobile().chaseSpeed;
    const double gap = driver.distanceTo(goal);
    const double stoppingSpeed = standsThere ? approachSpeed(0, gap, deceleration(chaseSpeed)) : infinity;
    const double speed = std::min({chaseSpeed * alignment * alignment, gap / driver.tick.deltaTime, stoppingSpeed});
    const Point stepEnd = driver.position() + Vector::fromAngle(driver.intent.heading) * speed * driver.tick.deltaTime;
    if (standsThere && error >= steeringTolerance && !driver.tick.isClear(stepEnd, goal, radius)) {
        driver.intent.context.purpose = traffic::Purpose::hold;
        return;
    }
    if (speed > 0)
        driver.tryDrive(driver.intent.heading, speed, radius);
}

/// Calls `use` with each cell of `bounds` that lies `ring` cells from `middle` in columns or rows, and no nearer.
template <class Use>
void forEachInRing(MapCell middle, Int ring, const CellBounds& bounds, Use use)
{
    const Int bottom = std::min(bounds.last.y, middle.y + ring);
    for (Int y = std::max(bounds.first.y, middle.y - ring); y <= bottom; ++y) {
        if (std::abs(y - middle.y) == ring) {
            const Int right = std::min(bounds.last.x, middle.x + ring);
            for (Int x = std::max(bounds.first.x, middle.x - ring); x <= right; ++x)
                use(MapCell{x, y});
            continue;
        }
        for (const Int x : {middle.x - ring, middle.x + ring}) {
            if (x >= bounds.first.x && x <= bounds.last.x)
                use(MapCell{x, y});
        }
    }
}

}  // namespace

bool isBoundForStandInSpot(const EnemyCloseDistanceTaskState& task, Point position, Point target, double firingRange)
{
    return task.standInSpot && distance(*task.standInSpot, target) <= firingRange &&
           distance(position, *task.standInSpot) > standingTolerance;
}

bool isOnItsWayToStandInSpot(const Enemy& enemy, Point target)
{
    const auto* chase = enemy.behaviorAs<EnemyChaseState>();
    const auto* task = chase ? chase->combat.taskAs<EnemyCloseDistanceTaskState>() : nullptr;
    return task && task->standInSpot && distance(enemy.body.position, *task->standInSpot) > standingTolerance &&
           distance(chase->lastSeenPosition, target) <= tileLength / 8;
}

bool EnemyApproach::isStraightWay(const EnemyDriver& driver, Point spot, double radius) const
{
    return driver.tick.isClear(driver.position(), spot, radius) &&
           isFree(driver.position(), spot, driver.enemy.id, Considering::holders);
}

void EnemyApproach::beginPass(std::span<const Enemy> enemies, Point target, double now)
{
    approachObstacles_.clear();
    passingReservations_.clear();
    standInClaims_.clear();
    contestedSpots_.clear();
    weighedCellCount_ = 0;
    const auto taskOf = [](const Enemy& enemy) {
        const auto* chase = enemy.behaviorAs<EnemyChaseState>();
        return chase ? chase->combat.taskAs<EnemyCloseDistanceTaskState>() : nullptr;
    };
    for (const Enemy& enemy : enemies) {
        approachObstacles_.push_back({enemy.id, enemy.body.position, holdsItsGround(enemy, target)});
        const EnemyCloseDistanceTaskState* task = taskOf(enemy);
        if (!task)
            continue;
        if (task->passingEndpoint)
            passingReservations_.push_back({enemy.id, *task->passingEndpoint});
        if (task->standInSpot && task->held.heldFor(now) >= giveUpDelay && routeThere(enemy, *task->standInSpot))
            contestedSpots_.push_back(*task->standInSpot);
        for (const EnemyStandInWay& way : task->lastWays) {
            if (remembersWay(enemy, way))
                contestedSpots_.push_back(way.spot);
        }
    }
    for (const Enemy& enemy : enemies) {
        const EnemyCloseDistanceTaskState* task = taskOf(enemy);
        if (task && task->standInSpot)
            standInClaims_.push_back({enemy.id, *task->standInSpot, wayLength(enemy, *task, *task->standInSpot), true});
    }
    standInFloor_.beginPass(approachObstacles_, target);
}

bool EnemyApproach::isContested(Point spot) const
{
    return std::ranges::find(contestedSpots_, spot) != contestedSpots_.end();
}

/// How far a chaser is from a stand-in spot, as claims on it are ranked: in a straight line, but to a contested spot,
/// one that the crowd has held a claimant on its way to for the give-up delay, by the route that it follows there.
/// Nor, while it keeps within a cell of where it last followed a route to a contested spot, is it nearer than that
/// route: one that yielded the spot to one with a shorter way, and has no route there since, would else take it back
/// by the straight line and yield it again once it had the route, tick after tick. It remembers such a way for each
/// spot: remembering the last alone, one that went on to follow a route to another contested spot forgot the first,
/// and went back and forth between the two. Elsewhere every chaser is ranked alike by the straight line, so that a
/// crowd that gathers keeps its claims as it moves, whatever routes they follow.
double EnemyApproach::wayLength(const Enemy& enemy, const EnemyCloseDistanceTaskState& task, Point spot) const
{
    const Point position = enemy.body.position;
    const double straight = distance(position, spot);
    if (!isContested(spot))
        return straight;
    if (const EnemyRouteFollowingState* route = routeThere(enemy, spot))
        return std::max(straight, route->remainingDistance(position));
    if (const EnemyStandInWay* way = rememberedWay(enemy, task, spot))
        return std::max(straight, way->length);
    return straight;
}

void EnemyApproach::planCloseDistanceStep(EnemyCloseDistanceTaskState& task, EnemyDriver& driver)
{
    // Reach and routes keep out of the same cells, so that a target that the grid reaches is one that a route reaches.
    // A chaser that no route takes to the target comes as near as the floor allows, as to a target behind glass, and
    // plans no passing points: their endpoint lies at firing range on a line that no route may follow, and one that
    // traffic kept from its waypoint stood for good, short of room that the floor left it nearer the target.
    const Point target = driver.tick.target.position;
    if (!driver.tick.isClear(driver.position(), target, wideRouteRadius) &&
        !driver.tick.world.hasGridPath(driver.position(), target, driver.tick.closedCells)) {
        if (task.passingEndpoint) {
            task.passingWaypoint.reset();
            task.passingEndpoint.reset();
            driver.enemy.discardRoute();
        }
        approachUnreachable(task, driver);
        return;
    }
    updatePassingPoints(task, driver);
    const std::optional<Point> passingPoint = task.passingWaypoint ? task.passingWaypoint : task.passingEndpoint;
    const Point goal = passingPoint.value_or(target);
    const double radius = passingPoint ? routeRadius : wideRouteRadius;
    if (driver.tick.isClear(driver.position(), goal, radius))
        approachDirectly(driver, goal, radius, task.passingWaypoint.has_value());
    else if (routeProgress(driver, EnemyRouteMotionOwner::closeDistance, goal, driver.mobile().chaseSpeed) ==
                 RouteProgress::unreachable &&
             !passingPoint) {
        approachUnreachable(task, driver);
        return;
    }
    // A spot chosen while no route led to the target is none to stand on once one does.
    task.standInSpot.reset();
}

/// A target behind glass, or across a gap, has no route to it: the enemy comes as near as the floor allows instead
/// of standing where it saw the target. The nearest free cell within firing range, else the free cell nearest the
/// target, of the cells the enemy can get to; none when it can get to no free cell at all. A cell is free when no
/// other enemy stands, or means to stand, within a cell of its centre: traffic keeps enemies at least that far apart,
/// so an enemy bound for a gap between others would never get in, and many bound for one cell would all wait on the
/// one that got there. A spot claimed by one that stood farther from it than this enemy stands is free to it, whichever
/// chose first: else one held up on its long way round from across the room would keep the spot from one beside it,
/// and that one would stand out of range for as long; the farther one sees the claim in the next pass and chooses
/// again. But a spot that its claimant chose before is free to another only half a cell nearer, and one that this enemy
/// chose before is taken from it only by one half a cell nearer: else, in a crowd, two at much the same distance from
/// two spots took them from each other tick after tick, and each, planning its way afresh with every change, stood
/// where it was, out of range, for a quarter of a minute. How far is measured as `wayLength` has it: to a spot that the
/// crowd has held a claimant on its way to, by the way there. Its own cell is free to it unless another stands nearer
/// its centre than it does: none can stand there while it does, and one that counted it taken by a neighbour a cell off
/// set out across the crowd for a spot no nearer, which traffic kept it from for minutes. Nor does it get through a
/// cell whose centre one that holds its ground to fire stands too near to pass: in a narrow way, such as between the
/// glass and the crowd that fires through it, nothing gets past it. Of cells as near, the spot chosen before is kept:
/// else, as others pass and the crowd shifts, the enemy would leave the spot it stands in for one no nearer across the
/// crowd, and go back and forth and never stand; of others as near, the nearest to it, not the first in the grid's
/// order, which lay across the crowd as often as not. Out of range, the spot it stands on is kept against one less than
/// half a cell nearer: it set off round the crowd for such a spot as soon as it came free, lost it on the way to one
/// nearer it, and its own spot to another. Nor is the spot it stands on taken from it by one that comes within a cell
/// of it on its way past: none can stand there while it does. `closed` is left with the cells that the way there keeps
/// out of: the route's closed cells and those barred by the ones that hold their ground, all but the enemy's own.
/// Sorted. A spot is one from whose centre the target is in sight: the enemy comes there to fire, and one that stood
/// where a wall hid the target would stop chasing it. Every chaser of a pass shares the flooded floor, and weighs cells
/// ring by ring out from the target's until no farther cell could rank better: a crowd round a tank behind glass on the
/// largest level cost the level's cells times the crowd for each of them, every tick.
std::optional<Point> EnemyApproach::standIn(const EnemyCloseDistanceTaskState& task, const EnemyDriver& driver,
                                            std::vector<MapCell>& closed)
{
    const EnemyWorldContext& world = driver.tick.world;
    if (!world.navGraph()) {
        closed.assign(driver.tick.closedCells.begin(), driver.tick.closedCells.end());
        return std::nullopt;
    }
    const MapGrid& grid = world.grid();
    const MapCell start = grid.gridPosition(driver.position());
    standInFloor_.reach(world, driver.tick.closedCells, start, driver.enemy.id);
    closed = standInFloor_.closedOnTheWay();
    const std::optional<CellBounds>& bounds = standInFloor_.bounds();
    if (!bounds)
        return std::nullopt;
    const Point target = driver.tick.target.position;
    const double range = driver.enemy.configuration.firingRange - standingTolerance;
    const auto isTaken = [&](MapCell cell, Point centre) {
        // In its own cell, only one nearer the centre than it stands there.
        const double near = cell == start ? driver.distanceTo(centre) : tileLength;
        const double ownFavour = centre == task.standInSpot ? claimFavour : 0;
        return standInFloor_.isStoodNear(cell, near) ||
               std::ranges::any_of(standInClaims_, [&](const StandInClaim& claim) {
                   const double favour = (claim.isKept ? claimFavour : 0) - ownFavour;
                   return claim.id != driver.enemy.id && isNearer(claim.spot, centre, near) &&
                          claim.distance <= wayLength(driver.enemy, task, claim.spot) + favour;
               });
    };
    const auto isClosed = [&](MapCell cell) { return std::ranges::binary_search(driver.tick.closedCells, cell); };
    struct Choice {
        Point centre;
        bool isInRange = false;
        double rank = 0;
        double nearness = 0;
        std::size_t index = 0;
    };
    std::optional<Choice> best;
    const auto weigh = [&](MapCell cell) {
        const Point centre = grid.scenePosition(cell);
        if (!standInFloor_.isReachable(cell) || isClosed(cell) ||
            std::ranges::find(task.keptFromSpots, centre) != task.keptFromSpots.end() ||
            !standInFloor_.seesTarget(cell))
            return;
        ++weighedCellCount_;
        const double fromTarget = standInFloor_.distanceFromTarget(target, cell);
        const bool isInRange = fromTarget <= range;
        const bool isKept = centre == task.standInSpot;
        // Out of range, a cell that is neither kept nor nearer the target than the best is no better, however near.
        if (!isInRange && !isKept && best && (best->isInRange || fromTarget > best->rank))
            return;
        const double nearness = driver.distanceTo(centre);
        const bool standsOnIt = isKept && nearness <= standingTolerance;
        // Within range the nearest to the enemy, else the nearest to the target; the kept spot wins a tie, then the
        // nearer to the enemy, then the first in the grid's order, and out of range the spot it stands on gives way
        // only to one half a cell nearer.
        const double keeping = standsOnIt && !isInRange ? tileLength / 2 : isKept ? standingTolerance : 0;
        const double rank = (isInRange ? nearness : fromTarget) - keeping;
        const std::size_t index = grid.index(cell);
        const bool isBetter =
            !best || (isInRange != best->isInRange
                          ? isInRange
                          : std::tuple(rank, nearness, index) < std::tuple(best->rank, best->nearness, best->index));
        if (isBetter && (standsOnIt || !isTaken(cell, centre)))
            best = Choice{centre, isInRange, rank, nearness, index};
    };
    // Ring by ring out from the target's cell: no centre `ring` cells out in columns or rows lies nearer the target
    // than `nearestAt(ring)`, nor ranks better out of range than half a cell less, so the rings beyond the best cell
    // found hold none better.
    const MapCell middle = grid.gridPosition(target);
    const double offset = distance(grid.scenePosition(middle), target);
    const auto nearestAt = [&](Int ring) { return static_cast<double>(ring) * tileLength - offset - 1; };
    const Int firstRing = std::max({Int{0}, bounds->first.x - middle.x, middle.x - bounds->last.x,
                                    bounds->first.y - middle.y, middle.y - bounds->last.y});
    const Int lastRing = std::max({std::abs(bounds->first.x - middle.x), std::abs(bounds->last.x - middle.x),
                                   std::abs(bounds->first.y - middle.y), std::abs(bounds->last.y - middle.y)});
    for (Int ring = firstRing; ring <= lastRing; ++ring) {
        forEachInRing(middle, ring, *bounds, weigh);
        const double beyond = nearestAt(ring + 1);
        if (best && beyond > range && (best->isInRange || beyond - tileLength / 2 > best->rank))
            break;
    }
    return best ? std::optional(best->centre) : std::nullopt;
}

/// Where nothing brings the enemy nearer, it stands and only turns to face the target. A spot that it has kept within a
/// cell on its way to for a third of the patrol watchdog's delay is one that the crowd keeps it from, as traffic keeps
/// a patroller from its destination: it gives the spot up for as long as it chases, and thereafter goes for no spot
/// that is no nearer the target than where it stands. Else it pushed against the crowd for minutes on its way round the
/// pocket to a spot no nearer than where it stood, and at last left that place for the long way round.
/// The route there goes the way by which the spot was found, round those that hold their ground: the shortest way on
/// the floor may lead through one that stands and fires, and traffic would hold the enemy behind it for ever. A spot
/// that the straight way reaches, clear of walls and of those that hold their ground, is driven to directly: a route
/// that traffic turned the enemy off, planned again from where it had got to, led it back to the centre of its own
/// cell and off again, so that it circled a spot a cell away for minutes and never stood on it.
void EnemyApproach::approachUnreachable(EnemyCloseDistanceTaskState& task, EnemyDriver& driver)
{
    const Point target = driver.tick.target.position;
    std::erase_if(task.lastWays, [&](const EnemyStandInWay& way) { return !remembersWay(driver.enemy, way); });
    if (task.standInSpot && isContested(*task.standInSpot)) {
        if (const EnemyRouteFollowingState* route = routeThere(driver.enemy, *task.standInSpot)) {
            std::erase_if(task.lastWays, [&](const EnemyStandInWay& way) { return way.spot == *task.standInSpot; });
            task.lastWays.push_back(
                {*task.standInSpot, driver.position(), route->remainingDistance(driver.position())});
        }
    }
    std::optional<Point> spot = standIn(task, driver, standInClosedCells_);
    if (spot && !task.keptFromSpots.empty() && distance(*spot, target) >= distance(driver.position(), target))
        spot.reset();
    const double now = driver.tick.currentTime;
    const bool isOnItsWay = spot && driver.distanceTo(*spot) > standingTolerance;
    // Held on its way to one spot, it has not been held on its way to the next: else one turned from a spot that it
    // could not get to towards one a step off gave that up too, before it had tried it, and stood short for good.
    if (isOnItsWay && spot == task.standInSpot)
        task.held.observe(driver.position(), now);
    else
        task.held.restart(driver.position(), now);
    if (spot != task.standInSpot)
        driver.enemy.discardRoute();
    if (isOnItsWay && task.held.heldFor(now) >= heldDelay) {
        task.keptFromSpots.push_back(*spot);
        task.held.since = now;
        driver.enemy.discardRoute();
        spot.reset();
    }
    const bool keepsSpot = spot && spot == task.standInSpot;
    task.standInSpot = spot;
    std::erase_if(standInClaims_, [&](const StandInClaim& claim) { return claim.id == driver.enemy.id; });
    if (spot)
        standInClaims_.push_back({driver.enemy.id, *spot, wayLength(driver.enemy, task, *spot), keepsSpot});
    EnemyTick aroundHolders = driver.tick;
    aroundHolders.closedCells = standInClosedCells_;
    EnemyDriver roundabout{aroundHolders, driver.enemy, driver.intent};
    if (spot && driver.distanceTo(*spot) > standingTolerance) {
        // Along a route there, the straight way must be clear by a margin to take over: in a gap one cell wide a nudge
        // of a point off the middle makes it clear or not, and one that left the route as soon as it was clear by a
        // hair turned off the middle again and went back to the route, to and fro, until it gave the spot up.
        const double straightRadius = routeThere(driver.enemy, *spot) ? routeRadius + clearanceMargin / 2 : routeRadius;
        const bool straight = isStraightWay(driver, *spot, straightRadius);
        if (straight) {
            driver.enemy.discardRoute();
            approachDirectly(driver, *spot, routeRadius, false, true);
            return;
        }
        if (routeProgress(roundabout, EnemyRouteMotionOwner::closeDistance, *spot, driver.mobile().chaseSpeed) !=
            RouteProgress::arrived)
            return;
    }
    driver.intent.velocity = {};
    driver.intent.context = EnemyMotionContext::navigating(routeRadius);
    driver.intent.context.purpose = traffic::Purpose::hold;
    driver.turnToward(driver.bearingTo(driver.tick.target.position));
}

void EnemyApproach::updatePassingPoints(EnemyCloseDistanceTaskState& task, EnemyDriver& driver)
{
    Enemy& enemy = driver.enemy;
    const auto isReached = [&](Point point) { return driver.distanceTo(point) <= standingTolerance; };
    const auto isOutOfRange = [&](Point point) {
        return distance(point, driver.tick.target.position) > enemy.configuration.firingRange;
    };
    if (task.passingEndpoint && (isOutOfRange(*task.passingEndpoint) || isReached(*task.passingEndpoint))) {
        task = {};
        enemy.discardRoute();
    }
    if (task.passingWaypoint && isReached(*task.passingWaypoint)) {
        task.passingWaypoint.reset();
        enemy.discardRoute();
    }
    if (task.passingEndpoint)
        return;
    if (const auto passing = planPassingPoints(driver)) {
        task = *passing;
        enemy.discardRoute();
    }
}

std::optional<EnemyCloseDistanceTaskState> EnemyApproach::planPassingPoints(const EnemyDriver& driver)
{
    const EnemyTick& tick = driver.tick;
    const EnemyID id = driver.enemy.id;
    const Point start = driver.position();
    const Point target = tick.target.position;
    const double approachDistance = driver.enemy.configuration.firingRange - standingTolerance;
    const auto firingSpotFrom = [&](Point point) { return target + (point - target).normalized() * approachDistance; };
    if (approachDistance >= distance(start, target) || isFree(start, firingSpotFrom(start), id, Considering::holders))
        return std::nullopt;

    const Vector left = (target - start).normalized().perpendicular() * sideOffset;
    for (const Point waypoint : {start + left, start - left}) {
        const Point endpoint = firingSpotFrom(waypoint);
        if (tick.isClear(start, waypoint, routeRadius) && isFree(start, waypoint, id, Considering::everyone) &&
            tick.isClear(waypoint, endpoint, routeRadius) && isFree(waypoint, endpoint, id, Considering::holders) &&
            tick.hasLineOfSight(waypoint, target) && tryReserve(endpoint, id))
            return EnemyCloseDistanceTaskState{waypoint, endpoint};
    }
    return std::nullopt;
}

bool EnemyApproach::isFree(Point start, Point end, EnemyID traveller, Considering considering) const
{
    return std::ranges::none_of(approachObstacles_, [&](const Obstacle& obstacle) {
        return obstacle.id != traveller && (obstacle.isHolding || considering == Considering::everyone) &&
               squaredDistanceToSegment(obstacle.position, start, end) < obstacleClearance * obstacleClearance;
    });
}

bool EnemyApproach::tryReserve(Point endpoint, EnemyID claimant)
{
    const auto conflicts = [&](const Reservation& other) {
        return other.id != claimant && distance(other.endpoint, endpoint) < obstacleClearance;
    };
    if (std::ranges::any_of(passingReservations_, conflicts))
        return false;
    std::erase_if(passingReservations_, [&](const Reservation& old) { return old.id == claimant; });
    passingReservations_.push_back({claimant, endpoint});
    return true;
}

}  // namespace vxm
