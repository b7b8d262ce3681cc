#include "Vexmoor_Editor/runtime/gameplay/Projectiles.h"

#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/runtime/effects/Projectile.h"
#include "Vexmoor_Editor/runtime/effects/ProjectileTrail.h"

namespace vxm {
namespace {

constexpr double zPosition = 9;
constexpr double radius = 1;

}  // namespace

void Projectiles::firePlayerBullet(Point origin, double heading)
{
    launch(origin, heading, BodyMasks::playerBullet, playerProjectileColor);
}

void Projectiles::fireEnemyBullet(Point origin, double heading, const NodePtr& excludedOriginHitbox)
{
    const Node& bullet = launch(origin, heading, BodyMasks::enemyProjectile, enemyProjectileColor);
    enemyProjectileStates_.emplace(&bullet, EnemyProjectileState{excludedOriginHitbox});
}

const Node& Projectiles::launch(Point origin, double heading, PhysicsMasks masks, Color trailColor)
{
    const PhysicsBodyPtr body = makeDynamicCircle(radius, masks);
    body->setUsesPreciseCollisionDetection(true);
    body->setVelocity(Vector::fromAngle(heading) * context_.campaign.kestrix.projectileSpeed);

    const auto bullet = std::make_shared<SpriteNode>(context_.assets().bulletTexture, projectileSize);
    bullet->setPosition(origin);
    bullet->setZPosition(zPosition);
    bullet->setZRotation(spriteRotation(heading));
    bullet->setPhysicsBody(body);
    context_.layers.bulletContainer->addChild(bullet);
    ProjectileTrail::makeEmitterNode(*bullet, trailColor, context_.layers.visibilityCropNode);
    return *bullet;
}

bool Projectiles::consumeOwnShooterContact(const PhysicsContact& contact)
{
    const NodePtr bullet = liveNode(contact, PhysicsCategory::enemyProjectile);
    const NodePtr hitbox = liveNode(contact, PhysicsCategory::enemyHitbox);
    EnemyProjectileState* state = lookup(enemyProjectileStates_, bullet.get());
    if (!state || !hitbox || state->excludedOriginHitbox.lock() != hitbox)
        return false;
    if (contact.phase == PhysicsContact::Phase::ended)
        state->excludedOriginHitbox.reset();
    return true;
}

void Projectiles::remove(Node& projectile)
{
    enemyProjectileStates_.erase(&projectile);
    ProjectileTrail::releaseEmitter(projectile, *context_.layers.trailContainer);
    projectile.removeFromParent();
}

void Projectiles::removeThoseOutsideTheMap()
{
    const Rect mapRect = context_.grid.mapRect();
    const std::vector<NodePtr>& bullets = context_.layers.bulletContainer->children();
    for (std::size_t index = bullets.size(); index-- > 0;) {
        if (const NodePtr bullet = bullets[index]; !mapRect.contains(bullet->position()))
            remove(*bullet);
    }
}

}  // namespace vxm
