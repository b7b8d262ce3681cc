#pragma once

#include "Vexmoor_Editor/runtime/world/WorldContext.h"

#include <map>
#include <span>
#include <unordered_map>
#include <vector>

namespace vxm {

/// The keys that lie in a level, and those that the player holds.
class KeyInventory {
public:
    explicit KeyInventory(const WorldContext& context) : context_(context) {}

    /// By key-wall tile; no count is zero.
    const std::map<Identifier, Int>& keyCounts() const { return keyCounts_; }

    /// Adds a sprite named "key" to the powerup container.
    void makeKeyPickup(Identifier keyWallID, MapCell cell);
    /// Counts each key that the tank touched, once.
    void collect(std::span<const PhysicsContact> contacts);
    /// False when no such key is held.
    bool spend(Identifier keyWallID);
    void removeCollectedKeys();

private:
    const WorldContext& context_;
    std::unordered_map<const Node*, Identifier> keyWallIDByPickupNode_;
    std::vector<NodePtr> collected_;
    std::map<Identifier, Int> keyCounts_;
};

}  // namespace vxm
