#pragma once

#include "Vexmoor_Editor/runtime/ai/EnemyAIController.h"

#include <initializer_list>
#include <set>
#include <string_view>
#include <vector>

namespace vxm::test {

/// Sees 10 cells, reaches 8, and fires without spread 0.5 s after detection and then every 1.2 s.
MobRuntimeConfiguration turretPersona();
/// The turret's gun on an idle chassis that never retreats.
MobRuntimeConfiguration brawlerPersona();
/// The brawler on its rounds: it starts out patrolling.
MobRuntimeConfiguration patrollerPersona();
/// Keeps 6 cells away, reversing and firing.
MobRuntimeConfiguration kiterPersona();
/// Keeps 6 cells away, turning to drive off.
MobRuntimeConfiguration cowardPersona();
/// Any archetype and temperament, with values that a designer might choose.
MobRuntimeConfiguration randomPersona(RandomGenerator& generator);
/// The mobile settings of a persona; throws, failing the test, for a turret.
MobileMobRuntimeConfiguration& chassisOf(MobRuntimeConfiguration& persona);

/// The patrol leg on which the enemy travels to a destination, or null.
const EnemyPatrolState::Traveling* travelingLeg(const Enemy& enemy);

/// The cells marked '#'.
std::set<MapCell> wallsOf(std::initializer_list<std::string_view> rows);
/// Short straight walls over about this share of the cells.
std::set<MapCell> randomWalls(MapGrid grid, double density, RandomGenerator& generator);

/// A level with enemies and a target, ticked at a fixed step. Bodies move by their velocities and never collide.
class EnemyArena {
public:
    static constexpr double tickDuration = 1.0 / 30;

    explicit EnemyArena(MapGrid grid, std::set<MapCell> walls = {}, std::uint64_t seed = 1);

    const MapGrid& grid() const { return world.grid(); }
    Point centre(Int column, Int row) const { return grid().scenePosition({column, row}); }
    const std::set<MapCell>& walls() const { return walls_; }
    /// Walls stop both movement and sight; glass stops movement only.
    void setWalls(std::set<MapCell> walls, const std::set<MapCell>& glass = {});

    /// The reference lasts until the next enemy is added.
    Enemy& add(const MobRuntimeConfiguration& configuration, MapCell cell, double heading = 0);
    /// Adds a patroller on its way to a destination of the test's choosing. The reference lasts as `add`'s does.
    Enemy& addTraveling(MapCell cell, Point destination);
    /// Adds enemies of random personas, each on an open cell of its own.
    void populate(std::size_t count, RandomGenerator& generator);
    MapCell randomOpenCell(RandomGenerator& generator) const;

    /// Runs the AI at the present time.
    EnemyAITickResult think(double deltaTime = tickDuration);
    /// Lets one step's time pass.
    void move();
    EnemyAITickResult tick();

    /// Ticks until the condition holds, for at most this long. Returns whether it came to hold.
    template <class Condition>
    bool runUntil(double seconds, Condition condition)
    {
        for (const double end = time + seconds; time < end && !condition();)
            tick();
        return condition();
    }

    EnemyWorldContext world;
    EnemyAIController controller;
    std::vector<Enemy> enemies;
    /// Outside the map, where nobody can see it, until it is placed.
    EnemyTarget target{.position = {1e6, 1e6}};
    double time = 0;
    EnemyAIWorkCounterRecorder workCounters;

private:
    std::set<MapCell> walls_;
};

/// Walls off the arena's middle column but for a gap of one cell in its middle row, and posts a blind turret at the
/// cell, beside the gap or its mouth.
void wallWithGapBesideTurret(EnemyArena& arena, MapCell turret);

/// Drives an arena's target about at random, with an occasional rest.
class WanderingTarget {
public:
    WanderingTarget(EnemyArena& arena, RandomGenerator& generator);

    void advance();

private:
    EnemyArena& arena_;
    RandomGenerator& generator_;
};

}  // namespace vxm::test
