#pragma once

#include "Platform/scene/PhysicsBody.h"

#include <box2d/box2d.h>

#include <vector>

namespace vxm {

/// One cell to the metre keeps the solver's fixed tolerances far below a point.
inline constexpr double pointsPerMetre = 16;

inline float toMetres(double points)
{
    return static_cast<float>(points / pointsPerMetre);
}

inline b2Vec2 toMetres(double x, double y)
{
    return {toMetres(x), toMetres(y)};
}

/// What the solver holds for one `PhysicsBody`. Private to the scene library.
struct PhysicsProxy {
    PhysicsBody* body = nullptr;
    /// Rises in the order in which bodies entered the world.
    std::uint64_t serial = 0;
    bool hasChanged = false;

    /// Null until the first step after the body entered.
    b2Body* solverBody = nullptr;
    bool sharesSolverBody = false;
    std::vector<b2Fixture*> fixtures;

    /// Where the node was when the two last agreed. The node moves by the solver's displacement since then, so its
    /// position is never rounded to a float.
    Point position;
    b2Vec2 solverPosition{0, 0};
    b2Vec2 solverVelocity{0, 0};

    /// The body that this one is pinned to.
    PhysicsProxy* carrier = nullptr;
    Vector offsetFromCarrier;

    static PhysicsProxy& of(b2Fixture* fixture)
    {
        return *reinterpret_cast<PhysicsProxy*>(fixture->GetUserData().pointer);
    }

    bool isSimulated() const { return solverBody && solverBody->GetType() == b2_dynamicBody; }
};

}  // namespace vxm
