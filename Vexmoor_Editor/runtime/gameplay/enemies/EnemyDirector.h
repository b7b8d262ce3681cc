#pragma once

#include "Vexmoor_Editor/runtime/ai/EnemyAIController.h"
#include "Vexmoor_Editor/runtime/ai/EnemyAITickSchedule.h"
#include "Vexmoor_Editor/runtime/gameplay/GameplayContext.h"
#include "Vexmoor_Editor/runtime/gameplay/GameplayFrame.h"
#include "Vexmoor_Editor/runtime/gameplay/PerformanceHooks.h"

namespace vxm {

class EnemyRoster;
class Projectiles;

/// Lets the enemy AI think when it is due, and carries out what it decides on the enemies' nodes.
class EnemyDirector {
public:
    EnemyDirector(const GameplayContext& context, GameplayHost& host, const EnemyWorldContext& world,
                  EnemyRoster& roster, Projectiles& projectiles, RandomGenerator generator);

    /// As of the last tick.
    bool anyEnemySeesPlayer() const { return anyEnemySeesPlayer_; }

    void advance(const GameplayFrame& frame, double deltaTime, EnemyTarget target, const PerformanceHooks& hooks);
    void invalidateStaticEnvironment();

private:
    void tick(EnemyTarget target, double currentTime, double deltaTime, EnemyAIWorkCounterRecorder* workCounters);
    void readBodies();
    void applyBodies() const;
    void fireEnemyBullet(const EnemyShotIntent& intent);

    const GameplayContext& context_;
    GameplayHost& host_;
    const EnemyWorldContext& world_;
    EnemyRoster& roster_;
    Projectiles& projectiles_;
    EnemyAIController aiController_;
    EnemyAITickSchedule schedule_;
    bool anyEnemySeesPlayer_ = false;
};

}  // namespace vxm
