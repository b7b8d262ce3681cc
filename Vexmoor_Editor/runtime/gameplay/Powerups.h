#pragma once

#include "Vexmoor_Editor/runtime/gameplay/GameplayContext.h"

#include <unordered_map>
#include <vector>

namespace vxm {

/// The powerups that lie in the level.
class Powerups {
public:
    explicit Powerups(const GameplayContext& context) : context_(context) {}

    void makePowerupNode(Identifier powerupID, MapCell cell);

    /// The powerup's definition, the first time only. Null too for a node that is no powerup, such as a key.
    const MapPowerup* collect(const NodePtr& node);
    /// For the end of the frame; until then a collected powerup stays in the scene.
    void removeCollected();

    Int upgradeFragmentsCollected() const { return upgradeFragmentsCollected_; }

private:
    const GameplayContext& context_;
    std::unordered_map<const Node*, const MapPowerup*> uncollected_;
    std::vector<NodePtr> pendingPickupNodes_;
    Int upgradeFragmentsCollected_ = 0;
};

}  // namespace vxm
