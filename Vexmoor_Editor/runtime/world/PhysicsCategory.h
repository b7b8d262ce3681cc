#pragma once

#include "Platform/scene/Node.h"
#include "Platform/scene/PhysicsWorld.h"

#include <cstdint>

namespace vxm {

/// One bit for each kind of gameplay body.
namespace PhysicsCategory {

inline constexpr std::uint32_t tank = 1;
inline constexpr std::uint32_t worldEdge = 2;
inline constexpr std::uint32_t blocker = 4;
inline constexpr std::uint32_t playerBullet = 8;
inline constexpr std::uint32_t enemy = 16;
inline constexpr std::uint32_t flag = 32;
inline constexpr std::uint32_t enemyProjectile = 64;
inline constexpr std::uint32_t exit = 128;
inline constexpr std::uint32_t pickup = 256;
inline constexpr std::uint32_t enemyHitbox = 512;
inline constexpr std::uint32_t shield = 1024;
inline constexpr std::uint32_t laserEndpoint = 2048;
inline constexpr std::uint32_t laserBeam = 4096;

inline constexpr std::uint32_t actors = tank | enemy;
inline constexpr std::uint32_t projectiles = playerBullet | enemyProjectile;
/// What stops a projectile; beams let it through.
inline constexpr std::uint32_t solids = worldEdge | blocker | laserEndpoint;
/// What stops an actor.
inline constexpr std::uint32_t obstacles = solids | laserBeam;
inline constexpr std::uint32_t all = UINT32_MAX;

}  // namespace PhysicsCategory

/// What a body is, what pushes it, and which contacts it asks for.
struct PhysicsMasks {
    std::uint32_t category = 0;
    std::uint32_t collision = 0;
    std::uint32_t contactTest = 0;

    void applyTo(PhysicsBody& body) const { body.setMasks(category, collision, contactTest); }
};

/// The masks of every kind of gameplay body.
namespace BodyMasks {

namespace Is = PhysicsCategory;

inline constexpr PhysicsMasks tank{Is::tank, Is::obstacles | Is::enemy, Is::enemy};
inline constexpr PhysicsMasks shieldedTank{Is::tank, Is::obstacles, 0};
inline constexpr PhysicsMasks shield{Is::shield, 0, Is::enemy | Is::enemyProjectile};
inline constexpr PhysicsMasks playerBullet{Is::playerBullet, 0, Is::solids | Is::enemyHitbox};

inline constexpr PhysicsMasks enemy{Is::enemy, Is::obstacles | Is::enemy | Is::tank, Is::enemy};
inline constexpr PhysicsMasks enemyAgainstShield{Is::enemy, Is::obstacles | Is::enemy | Is::shield, Is::enemy};
inline constexpr PhysicsMasks enemyHitbox{Is::enemyHitbox, 0, 0};
inline constexpr PhysicsMasks enemyProjectile{Is::enemyProjectile, 0,
                                              Is::solids | Is::enemyHitbox | Is::tank | Is::shield};

inline constexpr PhysicsMasks flag{Is::flag, 0, Is::tank};
inline constexpr PhysicsMasks exit{Is::exit, 0, Is::tank};
inline constexpr PhysicsMasks pickup{Is::pickup, 0, Is::tank};

inline constexpr PhysicsMasks worldEdge{Is::worldEdge, Is::all, 0};
inline constexpr PhysicsMasks blocker{Is::blocker, Is::all, 0};
inline constexpr PhysicsMasks keyWall{Is::blocker, Is::actors, Is::tank};
inline constexpr PhysicsMasks laserEndpoint{Is::laserEndpoint, Is::actors, Is::actors | Is::projectiles};
inline constexpr PhysicsMasks laserBeam{Is::laserBeam, Is::actors, Is::actors};
inline constexpr PhysicsMasks untouchable{};

}  // namespace BodyMasks

PhysicsBodyPtr makeDynamicCircle(double radius, PhysicsMasks masks);
PhysicsBodyPtr makeStaticCircle(double radius, PhysicsMasks masks);
/// Adds an invisible node that fills the rectangle with a static body.
NodePtr addSolidRect(Node& parent, const Rect& rect, PhysicsMasks masks);

/// The first of the contact's bodies that is of one of these categories, or null.
PhysicsBody* firstBody(const PhysicsContact& contact, std::uint32_t categories);
/// That body's node, unless it has been removed since the bodies touched.
NodePtr liveNode(const PhysicsContact& contact, std::uint32_t categories);

/// What an index of nodes holds for the first of the contact's nodes that it knows, or null.
template <class Index>
auto* lookupContact(Index& index, const PhysicsContact& contact)
{
    auto found = index.find(contact.bodyA->node());
    if (found == index.end())
        found = index.find(contact.bodyB->node());
    return found == index.end() ? nullptr : &found->second;
}

}  // namespace vxm
