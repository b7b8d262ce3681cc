#include "tests/Vexmoor_Editor/runtime/ai/traffic/Crowd.h"

namespace vxm::traffic {
namespace {

Int cellOf(double coordinate)
{
    return saturatingInt(std::floor(coordinate / Arena::tile));
}

Rect squareOf(Int column, Int row)
{
    return {column * Arena::tile, row * Arena::tile, Arena::tile, Arena::tile};
}

}  // namespace

Arena::Arena(int side, double wallShare, RandomGenerator& random) : side_(side)
{
    for (int cell = 0; cell < side * side; ++cell)
        walls_.push_back(random.chance(wallShare));
}

bool Arena::isWall(Int column, Int row) const
{
    return column < 0 || row < 0 || column >= side_ || row >= side_ || walls_[row * side_ + column];
}

Point Arena::randomFreeCell(RandomGenerator& random) const
{
    for (;;) {
        const Int column = random.integer(0, side_ - 1);
        const Int row = random.integer(0, side_ - 1);
        if (!isWall(column, row))
            return squareOf(column, row).center();
    }
}

void Arena::toggleRandomWall(RandomGenerator& random)
{
    walls_[random.next(walls_.size())].flip();
}

std::vector<Rect> Arena::wallsAround(Point point) const
{
    std::vector<Rect> walls;
    for (Int row = cellOf(point.y) - 1; row <= cellOf(point.y) + 1; ++row) {
        for (Int column = cellOf(point.x) - 1; column <= cellOf(point.x) + 1; ++column) {
            if (isWall(column, row))
                walls.push_back(squareOf(column, row));
        }
    }
    return walls;
}

double Arena::gap(Point point, const Rect& wall)
{
    return distance(point,
                    {std::clamp(point.x, wall.minX(), wall.maxX()), std::clamp(point.y, wall.minY(), wall.maxY())});
}

bool Arena::environmentValidation(Int, Point start, Point end, double radius)
{
    // No step this short can pass through a wall, so its end alone decides.
    if (distance(start, end) > tile)
        return false;
    return std::ranges::all_of(wallsAround(end), [&](const Rect& wall) {
        return gap(end, wall) > std::min(radius + margin, gap(start, wall));
    });
}

bool Arena::behaviorValidation(Int id, Point start, Point end, double)
{
    return id % 7 != 0 || end.y >= start.y;
}

Crowd::Crowd(std::uint64_t seed, int side, double wallShare, std::size_t size)
    : random_(seed), arena_(side, wallShare, random_)
{
    while (members_.size() < size)
        members_.push_back(spawn());
}

/// Arrivals do not look where they land, so some begin on top of each other.
Crowd::Member Crowd::spawn()
{
    const Point position = arena_.randomFreeCell(random_);
    Member member{.request = standing(nextID_++, position, random_.uniform(-pi, pi))};
    member.request.style = static_cast<MobMovementStyle>(random_.next(3));
    member.request.maximumTurnRate = random_.uniform(0.5, 8);
    member.request.preferredStaticRadius = random_.chance(0.3) ? 9 : 7;
    member.topSpeed = random_.chance(0.1) ? 0 : random_.uniform(16, 112);
    member.goal = arena_.randomFreeCell(random_);
    return member;
}

void Crowd::disturb(Member& member)
{
    member.restTicks = random_.chance(0.003) ? 40 : std::max(member.restTicks - 1, 0);
    member.shoveTicks = std::max(member.shoveTicks - 1, 0);
    if (member.topSpeed > 0 && random_.chance(0.004)) {
        member.shoveTicks = 5;
        member.shove = Vector::fromAngle(random_.uniform(-pi, pi)) * 200;
    }
    if (random_.chance(0.01) || distance(member.request.position, member.goal) < 4)
        member.goal = arena_.randomFreeCell(random_);
    if (random_.chance(0.02))
        coordinator_.requestStaticEscapeAdvance(member.request.id);
}

Request Crowd::requestOf(const Member& member, double duration)
{
    const double speed = member.restTicks > 0 ? 0 : member.topSpeed;
    const Request limits = standing(0, {}, 0, speed);
    const Vector direction = (member.goal - member.request.position).normalized();
    const bool prefersReverse = member.request.id % 5 == 0;

    Request request = member.request;
    request.purpose = speed > 0 ? Purpose::navigate : Purpose::hold;
    request.isForced = member.topSpeed == 0 || member.shoveTicks > 0;
    request.desiredVelocity = direction * speed;
    request.desiredHeading = (prefersReverse ? -direction : direction).angle();
    request.maximumSpeed = speed;
    request.maximumAcceleration = limits.maximumAcceleration;
    request.maximumBraking = std::max(limits.maximumBraking, (request.velocity.length() - speed) / duration);
    if (member.shoveTicks > 0)
        request.velocity = member.shove;
    return request;
}

void Crowd::plan(double duration)
{
    if (random_.chance(0.03)) {
        arena_.toggleRandomWall(random_);
        coordinator_.invalidateStaticEnvironment();
    }
    if (random_.chance(0.03)) {
        const std::size_t casualty = random_.next(members_.size());
        members_[casualty] = spawn();
    }
    requests_.clear();
    for (Member& member : members_) {
        disturb(member);
        requests_.push_back(requestOf(member, duration));
    }
}

std::span<const Command> Crowd::resolve(double duration)
{
    return coordinator_.resolve(requests_, duration, 0.75, arena_);
}

void Crowd::apply(std::span<const Command> commands, double duration)
{
    for (std::size_t index = 0; index < members_.size(); ++index) {
        Request& request = members_[index].request;
        request.position += commands[index].velocity * duration;
        request.velocity = commands[index].velocity;
        request.heading = commands[index].heading;
    }
}

}  // namespace vxm::traffic
