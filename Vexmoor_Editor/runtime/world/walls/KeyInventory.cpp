#include "Vexmoor_Editor/runtime/world/walls/KeyInventory.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"

namespace vxm {
namespace {

constexpr double pickupRadius = MapGrid::tileLength / 4;
constexpr double pickupZ = 5;

}  // namespace

void KeyInventory::makeKeyPickup(Identifier keyWallID, MapCell cell)
{
    const auto* assets = context_.tileAssets<PreparedKeyWallAssets>(keyWallID);
    if (!assets)
        fatal(fmt::format("Prepared campaign is missing key texture for key wall {}", keyWallID));

    const auto sprite = context_.addCellSprite(*context_.layers.powerupContainer, assets->key, cell);
    sprite->setName("key");
    sprite->setZPosition(pickupZ);
    sprite->setPhysicsBody(makeStaticCircle(pickupRadius, BodyMasks::pickup));
    keyWallIDByPickupNode_.emplace(sprite.get(), keyWallID);
}

void KeyInventory::collect(std::span<const PhysicsContact> contacts)
{
    for (const PhysicsContact& contact : contacts) {
        const NodePtr pickup = liveNode(contact, PhysicsCategory::pickup);
        const Identifier* keyWallID = lookup(keyWallIDByPickupNode_, pickup.get());
        if (!keyWallID || !firstBody(contact, PhysicsCategory::tank) || contains(collected_, pickup))
            continue;
        collected_.push_back(pickup);
        ++keyCounts_[*keyWallID];
    }
}

bool KeyInventory::spend(Identifier keyWallID)
{
    Int* count = lookup(keyCounts_, keyWallID);
    if (!count)
        return false;
    if (--*count == 0)
        keyCounts_.erase(keyWallID);
    return true;
}

void KeyInventory::removeCollectedKeys()
{
    for (const NodePtr& pickup : collected_) {
        keyWallIDByPickupNode_.erase(pickup.get());
        pickup->removeFromParent();
    }
    collected_.clear();
}

}  // namespace vxm
