#include "Vexmoor_Editor/runtime/ai/traffic/PairTests.h"

#include "Vexmoor_Editor/runtime/ai/traffic/StyleTraits.h"

namespace vxm::traffic {
namespace {

/// Two actors whose directions' cosine exceeds this travel roughly the same way, one following the other.
constexpr double followingAlignment = 0.75;

/// One point's position and movement as seen from another.
struct Encounter {
    Encounter(Vector offset, Vector movement) : offset(offset), movement(movement) {}

    Encounter(const Motion& a, const Motion& b)
        : Encounter(a.actor->position - b.actor->position, a.velocity - b.velocity)
    {
    }

    bool isWithin(double distance) const { return offset.lengthSquared() < squared(distance); }
    bool isSeparating() const { return dot(offset, movement) > epsilon; }

    bool comesWithin(double distance, double duration) const
    {
        return closestApproachSquared(offset, movement, duration) < squared(distance) - epsilon;
    }

    /// An overlap that is already coming apart is no collision.
    bool collides(double contactDistance, double duration) const
    {
        return !(isWithin(contactDistance) && isSeparating()) && comesWithin(contactDistance, duration);
    }

    Vector offset;
    Vector movement;
};

double contactDistance(const Motion& a, const Motion& b)
{
    return a.actor->radius + b.actor->radius;
}

/// Whether `follower` would hit `leader` from behind if both began to brake.
bool followsTooClosely(const Motion& follower, const Motion& leader, double frameDuration)
{
    if (follower.actor->isForced)
        return false;
    const Vector direction = follower.velocity / follower.speed;
    const Vector toLeader = leader.actor->position - follower.actor->position;
    const double along = dot(toLeader, direction);
    const double lateral = cross(toLeader, direction);
    const double contact = contactDistance(follower, leader);
    if (along <= 0 || std::abs(lateral) >= contact)
        return false;

    // A forced leader may stop dead at any moment.
    const double leaderSpeed = leader.actor->isForced ? 0 : std::max(dot(leader.velocity, direction), 0.0);
    const double leaderRunOut = squared(leaderSpeed) / (2 * leader.actor->maximumBraking);
    const double need = frameDuration * follower.speed + follower.stoppingDistance() - leaderRunOut;
    const double gap = along - std::sqrt(std::max(squared(contact) - squared(lateral), 0.0)) + epsilon;
    return gap < need;
}

bool travelTogether(const Motion& a, const Motion& b)
{
    return a.isMoving() && b.isMoving() && dot(a.velocity, b.velocity) > followingAlignment * a.speed * b.speed;
}

Vector brakingReach(const Motion& motion)
{
    if (motion.actor->isForced || !motion.isMoving())
        return {};
    return motion.velocity / motion.speed * motion.stoppingDistance();
}

/// A forced motion is known for this frame only, so the frame is judged first, then the other's braking after it.
bool conflictsWithForced(const Motion& a, const Motion& b, double frameDuration)
{
    const double contact = contactDistance(a, b);
    if (Encounter(a, b).collides(contact, frameDuration))
        return true;
    const Point endOfA = a.actor->position + a.velocity * frameDuration;
    const Point endOfB = b.actor->position + b.velocity * frameDuration;
    return Encounter(endOfA - endOfB, brakingReach(a) - brakingReach(b)).collides(contact, 1.0);
}

/// A turret: forced, and unable to move at all.
bool neverMoves(const Motion& motion)
{
    return motion.actor->isForced && motion.actor->maximumSpeed <= epsilon && !motion.isMoving();
}

bool keepsSpacing(const Motion& actor, const Motion& neighbour, double predictionHorizon)
{
    const StyleTraits& style = traitsOf(actor.actor->style);
    // The spacing is room to react to a neighbour that may set off or turn. One that never moves is kept clear of as a
    // wall is: its body, and no more. A spacing wider than a cell would shut every cell beside a turret to an enemy
    // that comes towards it, though its body leaves room to pass, and the turret never moves out of the way.
    const double spacing = contactDistance(actor, neighbour) * (neverMoves(neighbour) ? 1 : style.spacingFactor);
    const Encounter encounter(actor, neighbour);
    const bool isSlidingPast = dot(encounter.offset, encounter.movement) >= -epsilon && moves(encounter.movement);
    if (encounter.isWithin(spacing) && (isSlidingPast || encounter.isSeparating()))
        return true;
    return !encounter.comesWithin(spacing, predictionHorizon * style.headwayFactor);
}

}  // namespace

bool standOverlapping(const Motion& a, const Motion& b)
{
    return !a.isMoving() && !b.isMoving() && Encounter(a, b).isWithin(contactDistance(a, b));
}

bool motionsConflict(const Motion& a, const Motion& b, double frameDuration)
{
    if (!a.isMoving() && !b.isMoving())
        return false;
    if (travelTogether(a, b) && (followsTooClosely(a, b, frameDuration) || followsTooClosely(b, a, frameDuration)))
        return true;
    if (a.actor->isForced || b.actor->isForced)
        return conflictsWithForced(a, b, frameDuration);
    const double duration = std::max({frameDuration, a.stoppingTime(), b.stoppingTime()});
    return Encounter(a, b).collides(contactDistance(a, b), duration);
}

bool keepsClear(const Motion& actor, const Motion& neighbour, Timing timing)
{
    return keepsSpacing(actor, neighbour, timing.predictionHorizon) && !standOverlapping(actor, neighbour) &&
           !motionsConflict(actor, neighbour, timing.frameDuration);
}

double closestDistance(const Motion& a, const Motion& b, double duration)
{
    const Encounter encounter(a, b);
    return std::sqrt(closestApproachSquared(encounter.offset, encounter.movement, duration));
}

}  // namespace vxm::traffic
