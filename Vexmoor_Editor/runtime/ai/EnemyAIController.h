#pragma once

#include "Platform/base/Clock.h"
#include "Platform/base/Random.h"
#include "Vexmoor_Editor/runtime/ai/Enemy.h"
#include "Vexmoor_Editor/runtime/ai/EnemyAITickObservation.h"
#include "Vexmoor_Editor/runtime/ai/EnemyShotIntent.h"
#include "Vexmoor_Editor/runtime/ai/EnemyTick.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vxm {

class EnemyBehaviorPlanner;
class EnemyMotionSystem;

/// What a tick leaves for the scene to do, besides applying the enemies' bodies and headings.
struct EnemyAITickResult {
    /// By an enemy's own eyes; shared sightings do not count.
    bool anyEnemySeesPlayer = false;
    /// In the order in which they were taken; valid until the next tick.
    std::span<const EnemyShotIntent> shots;
    EnemyAIDiagnostics diagnostics;
};

/// The enemy AI of one attempt at a level. Given the same generator and input, it behaves the same.
class EnemyAIController {
public:
    /// The clock only measures the work; it has no say in what enemies do.
    explicit EnemyAIController(RandomGenerator generator, const Clock& performanceClock = systemClock());
    ~EnemyAIController();

    /// One tick: plans every enemy, resolves the traffic between them, and leaves each one's motion in its `body` and
    /// `heading`. The recorder may be null.
    EnemyAITickResult update(std::span<Enemy> enemies, EnemyTarget target, const EnemyWorldContext& world,
                             EnemyAIWorkCounterRecorder* workCounters, double currentTime, double deltaTime);

    /// Times `tick`, which is to call `update` with the recorder that it is given and to apply the result.
    EnemyAITickObservation observeTick(const std::vector<Enemy>& enemies, std::optional<std::uint64_t> rendererFrameID,
                                       double deltaTime, const std::function<void(EnemyAIWorkCounterRecorder&)>& tick);

    /// To be called after walls or beams have changed: every enemy plans its way afresh.
    void invalidateStaticEnvironment(std::span<Enemy> enemies);

    /// Turns an enemy's attention to where a hit came from. Turrets ignore hits.
    static void reactToHit(Enemy& enemy, Point origin);

private:
    std::unique_ptr<EnemyBehaviorPlanner> behavior_;
    std::unique_ptr<EnemyMotionSystem> motion_;
    const Clock& performanceClock_;
    std::uint64_t nextTickID_ = 0;
};

}  // namespace vxm
