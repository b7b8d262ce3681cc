#include "Vexmoor_Editor/runtime/gameplay/Powerups.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"

namespace vxm {
namespace {

constexpr double zPosition = 5;
constexpr double radius = 4;

}  // namespace

void Powerups::makePowerupNode(Identifier powerupID, MapCell cell)
{
    const MapPowerup* powerup = context_.campaign.map.powerup(powerupID);
    if (!powerup)
        fatal(fmt::format("Unknown powerup {} for placement at {},{}", powerupID, cell.x, cell.y));
    const TexturePtr* texture = lookup(context_.campaign.powerupTextures, powerupID);
    if (!texture)
        fatal(fmt::format("Prepared campaign is missing texture for powerup {}", powerupID));

    const auto sprite = context_.makeSprite(*texture, cell, zPosition);
    sprite->setName("powerup");
    sprite->setPhysicsBody(makeStaticCircle(radius, BodyMasks::pickup));
    context_.layers.powerupContainer->addChild(sprite);
    uncollected_.emplace(sprite.get(), powerup);
}

const MapPowerup* Powerups::collect(const NodePtr& node)
{
    const auto entry = uncollected_.extract(node.get());
    if (!entry)
        return nullptr;
    pendingPickupNodes_.push_back(node);
    if (entry.mapped()->effect.isUpgradeFragment())
        ++upgradeFragmentsCollected_;
    return entry.mapped();
}

void Powerups::removeCollected()
{
    for (const NodePtr& node : pendingPickupNodes_)
        node->removeFromParent();
    pendingPickupNodes_.clear();
}

}  // namespace vxm
