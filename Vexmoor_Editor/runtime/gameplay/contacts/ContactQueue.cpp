#include "Vexmoor_Editor/runtime/gameplay/contacts/ContactQueue.h"

#include "Vexmoor_Editor/runtime/world/LevelWorld.h"

#include <algorithm>

namespace vxm {
namespace {

bool didBegin(const PhysicsContact& contact)
{
    return contact.phase == PhysicsContact::Phase::began;
}

bool haveSameBodies(const PhysicsContact& a, const PhysicsContact& b)
{
    return a.bodyA == b.bodyA && a.bodyB == b.bodyB;
}

NodePtr liveEnemy(const PhysicsBody& body)
{
    Node* node = body.node();
    return node && node->parent() ? node->shared_from_this() : nullptr;
}

}  // namespace

ContactQueue::Batch ContactQueue::drain(LevelWorld& world, Projectiles& projectiles)
{
    std::vector<PhysicsContact> began;
    std::ranges::copy_if(pending_, std::back_inserter(began), didBegin);
    const std::vector<PhysicsContact> spared = world.consumeLaserProjectileContacts(began);

    // A body that leaves the world ends its contacts without a report.
    std::erase_if(activeEnemyContactCounts_,
                  [](const auto& entry) { return !entry.first.first->parent() || !entry.first.second->parent(); });

    Batch batch;
    auto nextSpared = spared.begin();
    for (const PhysicsContact& contact : pending_) {
        const bool isSpared = didBegin(contact) && nextSpared != spared.end() && haveSameBodies(contact, *nextSpared);
        if (isSpared)
            ++nextSpared;
        if (projectiles.consumeOwnShooterContact(contact) || countEnemyContact(contact, batch.enemyCollisions))
            continue;
        if (isSpared)
            batch.contacts.push_back(contact);
    }
    pending_.clear();

    world.processKeyWallContacts(batch.contacts);
    batch.contacts = world.consumeBreachPanelProjectileContacts(batch.contacts);
    return batch;
}

bool ContactQueue::countEnemyContact(const PhysicsContact& contact, std::vector<EnemyCollision>& collisions)
{
    if (contact.bodyA->categoryBitMask() != PhysicsCategory::enemy ||
        contact.bodyB->categoryBitMask() != PhysicsCategory::enemy)
        return false;
    const NodePtr first = liveEnemy(*contact.bodyA);
    const NodePtr second = liveEnemy(*contact.bodyB);
    if (!first || !second)
        return true;

    const EnemyContactPair pair = std::minmax(first, second);
    Int& count = activeEnemyContactCounts_[pair];
    if (didBegin(contact) && count == 0)
        collisions.push_back({first, second});
    count += didBegin(contact) ? 1 : -1;
    if (count < 1)
        activeEnemyContactCounts_.erase(pair);
    return true;
}

}  // namespace vxm
