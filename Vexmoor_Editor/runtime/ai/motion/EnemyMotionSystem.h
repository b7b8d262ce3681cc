#pragma once

#include "Platform/base/Clock.h"
#include "Vexmoor_Editor/runtime/ai/Enemy.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMotionIntent.h"
#include "Vexmoor_Editor/runtime/ai/EnemyTick.h"
#include "Vexmoor_Editor/runtime/ai/motion/MotionReports.h"
#include "Vexmoor_Editor/runtime/ai/traffic/EnemyMotionCoordinator.h"

#include <span>
#include <vector>

namespace vxm {

/// The moving half of a tick: has the enemies' wishes resolved against each other, and applies the outcome.
class EnemyMotionSystem {
public:
    explicit EnemyMotionSystem(const Clock& performanceClock);

    /// Takes one plan for each enemy, in the same order. A tick without duration grants every wish as it is.
    EnemyAIDiagnostics resolve(std::span<Enemy> enemies, std::span<const EnemyMotionPlan> motions,
                               const EnemyTick& tick);

    void invalidateStaticEnvironment() { motionCoordinator_.invalidateStaticEnvironment(); }
    void forgetEscape(EnemyID id) { motionCoordinator_.removeStaticEscapeState(id.rawValue); }
    /// The enemies whose motion traffic limited in the last resolution, in the enemies' order. Only a neighbour that
    /// moves or wants to counts as traffic: a turret, or an enemy that stands by choice, is as lasting as a wall.
    std::vector<EnemyID> enemiesLimitedByTraffic(std::span<const Enemy> enemies) const;

private:
    std::span<const traffic::Command> resolveTraffic(std::span<const Enemy> enemies,
                                                     std::span<const EnemyMotionPlan> motions, const EnemyTick& tick,
                                                     EnemyAIDiagnostics& diagnostics);
    bool hadMovingNeighbour(const traffic::Request& request) const;
    void apply(const traffic::Command& command, Enemy& enemy, const EnemyMotionPlan& motion, const EnemyTick& tick);

    EnemyMotionCoordinator motionCoordinator_;
    const Clock& performanceClock_;
    SlowResolutionReporter slowResolutions_;
    std::vector<traffic::Request> requests_;
};

}  // namespace vxm
