#pragma once

#include "Platform/base/Random.h"
#include "Vexmoor_Editor/runtime/ai/EnemyShotIntent.h"
#include "Vexmoor_Editor/runtime/ai/EnemyTick.h"
#include "Vexmoor_Editor/runtime/ai/planning/EnemyDriver.h"

#include <optional>
#include <span>
#include <vector>

namespace vxm {

/// Whether an enemy could fire now, and the shot if so.
struct EnemyShotEvaluation {
    EnemyShotOpportunity opportunity = EnemyShotOpportunity::notReady;
    std::optional<EnemyPreparedShot> shot;
};

/// Aims the enemies' shots, and collects those that are fired during a planning pass.
class EnemyGunnery {
public:
    explicit EnemyGunnery(RandomGenerator aimGenerator) : aimGenerator_(aimGenerator) {}

    void beginPass() { shots_.clear(); }
    std::span<const EnemyShotIntent> shots() const { return shots_; }

    /// Fires if the turret is ready and its line of fire is open, whichever way it faces.
    void attemptTurretShot(Enemy& turret, double detectionTime, const EnemyTick& tick);
    /// A mobile enemy must also face its target, by the heading that it wants so far.
    EnemyShotEvaluation prepareShot(const EnemyDriver& driver, double detectionTime);
    void fire(Enemy& enemy, EnemyPreparedShot shot, double currentTime);

private:
    std::optional<EnemyPreparedShot> aim(const Enemy& enemy, const EnemyTick& tick);

    RandomGenerator aimGenerator_;
    std::vector<EnemyShotIntent> shots_;
};

}  // namespace vxm
