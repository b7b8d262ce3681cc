#pragma once

#include "Platform/base/Random.h"
#include "tests/Vexmoor_Editor/runtime/ai/traffic/TrafficFixtures.h"

#include <vector>

namespace vxm::traffic {

/// A square map of wall cells, bordered by wall, whose geometry shares no code with the resolver.
class Arena : public MovementValidator {
public:
    static constexpr double tile = 16;
    /// Added to every radius that the arena is asked about.
    static constexpr double margin = 0.5;

    Arena(int side, double wallShare, RandomGenerator& random);

    Point randomFreeCell(RandomGenerator& random) const;
    void toggleRandomWall(RandomGenerator& random);

    /// The squares of the walls within a tile of the point.
    std::vector<Rect> wallsAround(Point point) const;
    static double gap(Point point, const Rect& wall);

    /// A move may end near a wall only when it leads away from it.
    bool environmentValidation(Int id, Point start, Point end, double radius) override;
    /// Every seventh actor may not move down.
    bool behaviorValidation(Int id, Point start, Point end, double radius) override;

private:
    bool isWall(Int column, Int row) const;

    Int side_;
    std::vector<bool> walls_;
};

/// Tanks and turrets of random make that wander, rest, get shoved, come and go, all from one seed.
class Crowd {
public:
    Crowd(std::uint64_t seed, int side, double wallShare, std::size_t size);

    /// Lets the tick's events happen, and has everyone make up their mind.
    void plan(double duration);
    std::span<const Command> resolve(double duration);
    void apply(std::span<const Command> commands, double duration);

    const std::vector<Request>& requests() const { return requests_; }
    const Arena& arena() const { return arena_; }
    const EnemyMotionCoordinator& coordinator() const { return coordinator_; }

private:
    struct Member {
        Request request;
        double topSpeed = 0;
        Point goal{};
        int restTicks = 0;
        int shoveTicks = 0;
        Vector shove{};
    };

    Member spawn();
    void disturb(Member& member);
    static Request requestOf(const Member& member, double duration);

    RandomGenerator random_;
    Arena arena_;
    EnemyMotionCoordinator coordinator_{{.deadlockResolutionCount = deadlockResolutions}};
    std::vector<Member> members_;
    std::vector<Request> requests_;
    Int nextID_ = 0;
};

}  // namespace vxm::traffic
