#pragma once

#include "Vexmoor_Editor/runtime/gameplay/contacts/Combat.h"

#include <map>
#include <vector>

namespace vxm {

class LevelWorld;

/// Holds the contacts of one physics step, and sorts out those that the actors have to answer.
class ContactQueue {
public:
    /// What is left of a step's contacts once the world has had its share.
    struct Batch {
        /// They all began, in this order.
        std::vector<PhysicsContact> contacts;
        std::vector<EnemyCollision> enemyCollisions;
    };

    void enqueueContact(const PhysicsContact& contact) { pending_.push_back(contact); }
    /// Empties the queue through the lasers, the key walls and the breach panels, in that order.
    Batch drain(LevelWorld& world, Projectiles& projectiles);

private:
    using EnemyContactPair = std::pair<NodePtr, NodePtr>;

    /// Returns whether the contact is between two enemies. Only a pair's first open contact is a collision.
    bool countEnemyContact(const PhysicsContact& contact, std::vector<EnemyCollision>& collisions);

    std::vector<PhysicsContact> pending_;
    std::map<EnemyContactPair, Int> activeEnemyContactCounts_;
};

}  // namespace vxm
