#pragma once

#include "Vexmoor_Editor/runtime/ai/Enemy.h"
#include "Vexmoor_Editor/runtime/ai/EnemyTick.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vxm {

/// How an enemy knows where the target is during one pass.
enum class EnemySighting : std::uint8_t { none, direct, shared };

/// Settles who sees the target, and which of the others are told by one who does.
class EnemySight {
public:
    void survey(std::span<const Enemy> enemies, const EnemyTick& tick);

    EnemySighting sighting(std::size_t enemyIndex) const { return sightings_[enemyIndex]; }
    bool anyEnemySeesPlayer() const { return !witnesses_.empty(); }

private:
    struct Witness {
        Point position;
        double visionDistance = 0;
    };

    void shareSightings(std::span<const Enemy> enemies, const EnemyTick& tick);

    std::vector<EnemySighting> sightings_;
    std::vector<Witness> witnesses_;
};

/// Alerts a mobile enemy and sends it to where the target is.
void receiveSharedSighting(Enemy& enemy, const EnemyTick& tick);

}  // namespace vxm
