#include "Vexmoor_Editor/runtime/ai/planning/EnemyApproach.h"
#include "tests/support/EnemyArena.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using test::EnemyArena;

constexpr double cell = MapGrid::tileLength;

/// A crowd of chasers round a tank in a box of glass, all beyond the firing range, which reaches no floor: each of them
/// chooses a spot to stand in every pass. The floor is flooded once a pass, as the first of them asks, and the others
/// weigh only the cells near the target, so the choices of a crowd on the largest level cost the floor and the crowd's
/// surroundings, not the floor once for each chaser.
TEST(Approach, CrowdWithNoRouteToTheTargetWeighsTheFloorOnce)
{
    const MapGrid grid{128, 128};
    const MapCell middle{64, 64};
    std::set<MapCell> glass;
    for (Int y = middle.y - 1; y <= middle.y + 1; ++y) {
        for (Int x = middle.x - 1; x <= middle.x + 1; ++x) {
            if (MapCell{x, y} != middle)
                glass.insert({x, y});
        }
    }
    EnemyArena arena(grid);
    arena.setWalls({}, glass);
    arena.target.position = arena.grid().scenePosition(middle);
    MobRuntimeConfiguration persona = test::brawlerPersona();
    persona.firingRange = 1.5 * cell;
    // Every other cell four cells out from the tank.
    for (Int y = -4; y <= 4; ++y) {
        for (Int x = -4; x <= 4; ++x) {
            if (std::max(std::abs(x), std::abs(y)) == 4 && (x + y) % 2 == 0)
                arena.add(persona, {middle.x + x, middle.y + y}).behavior = EnemyChaseState{};
        }
    }

    EnemyApproach approach;
    const EnemyTick tick{.world = arena.world,
                         .workCounters = arena.workCounters,
                         .target = arena.target,
                         .deltaTime = EnemyArena::tickDuration};
    approach.beginPass(arena.enemies, arena.target.position, tick.currentTime);
    std::vector<EnemyCloseDistanceTaskState> tasks(arena.enemies.size());
    for (std::size_t index = 0; index < arena.enemies.size(); ++index) {
        EnemyMotionIntent intent;
        EnemyDriver driver{tick, arena.enemies[index], intent};
        approach.planCloseDistanceStep(tasks[index], driver);
    }

    for (const EnemyCloseDistanceTaskState& task : tasks)
        EXPECT_TRUE(task.standInSpot.has_value());
    const std::size_t nearTarget = 17 * 17;
    EXPECT_LE(approach.standInCellCount(), grid.cellCount() + arena.enemies.size() * nearTarget);
}

}  // namespace
}  // namespace vxm
