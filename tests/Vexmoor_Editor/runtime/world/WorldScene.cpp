#include "tests/Vexmoor_Editor/runtime/world/WorldScene.h"

#include "Platform/scene/Path.h"
#include "tests/support/PlaceholderPackages.h"

namespace vxm::test {
namespace {

NodePtr addMover(Node& container, Point position, double radius, PhysicsMasks masks)
{
    const auto sprite = container.add<SpriteNode>(Color::white(), Size{2 * radius + 2, 2 * radius + 2});
    sprite->setPosition(position);
    sprite->setPhysicsBody(makeDynamicCircle(radius, masks));
    return sprite;
}

}  // namespace

std::shared_ptr<WorldScene> WorldScene::make(const std::vector<std::string_view>& rows)
{
    auto scene = std::make_shared<WorldScene>(prepared(playableCampaign({drawnLevel(rows)})));
    scene->advance(0);
    return scene;
}

WorldScene::WorldScene(PreparedCampaignPtr preparedCampaign, std::size_t levelIndex)
    : campaign(std::move(preparedCampaign)), world(*campaign, campaign->map.levels[levelIndex], layers, *this)
{
    const MapLevel& level = campaign->map.levels[levelIndex];
    tank = addMover(*layers.tankContainer, at(level.startCell), 7, BodyMasks::tank);
    for (const MapEntityPlacement& entity : level.entities) {
        if (entity.isKey())
            world.keys().makeKeyPickup(entity.id, entity.cell);
    }
    physicsWorld().setContactHandler([this](const PhysicsContact& contact) {
        if (contact.phase == PhysicsContact::Phase::began)
            contacts_.push_back(contact);
    });
}

NodePtr WorldScene::addEnemy(Point position)
{
    return addMover(*layers.enemyContainer, position, 7, BodyMasks::enemy);
}

NodePtr WorldScene::shoot(MapCell from, Vector velocity, PhysicsMasks masks)
{
    NodePtr bullet = addMover(*layers.bulletContainer, at(from), 1, masks);
    bullet->physicsBody()->setVelocity(velocity);
    return bullet;
}

void WorldScene::play(double seconds)
{
    for (const double end = time_ + seconds; time_ < end;)
        advance(time_ += frameInterval);
}

void WorldScene::drive(Vector velocity, double seconds)
{
    const PhysicsBodyPtr body = tank->physicsBody();
    for (const double end = time_ + seconds; time_ < end; play(frameInterval))
        body->setVelocity(velocity);
    body->setVelocity({});
}

const SpriteNode* WorldScene::terrainSprite(MapCell cell) const
{
    const NodePtr* node = findFirst(layers.terrainProjectionMapNode->children(),
                                    [&](const NodePtr& child) { return child->position() == at(cell); });
    return node ? static_cast<const SpriteNode*>(node->get()) : nullptr;
}

bool WorldScene::sees(MapCell cell) const
{
    return Path::polygon(world.lineOfSightSnapshot().polygon).contains(at(cell));
}

void WorldScene::update(double currentTime)
{
    const double elapsed = currentTime - std::exchange(lastUpdateTime_, currentTime).value_or(currentTime);
    world.advancePresentation(elapsed);
    world.advanceLaserField(elapsed);
}

void WorldScene::didSimulatePhysics()
{
    const std::vector<PhysicsContact> contacts = world.consumeLaserProjectileContacts(std::exchange(contacts_, {}));
    world.processKeyWallContacts(contacts);
    for (const PhysicsContact& contact : world.consumeBreachPanelProjectileContacts(contacts)) {
        if (const NodePtr projectile = liveNode(contact, PhysicsCategory::projectiles))
            removeProjectile(*projectile);
    }
    world.updateLineOfSight();
    world.keys().removeCollectedKeys();
    layers.verifyCategories();
}

void WorldScene::laserDidHitTank(Vector direction)
{
    tankHits.push_back(direction.normalized());
    if (areHitsFatal)
        std::exchange(tank, nullptr)->removeFromParent();
}

}  // namespace vxm::test
