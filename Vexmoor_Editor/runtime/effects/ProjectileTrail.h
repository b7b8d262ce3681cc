#pragma once

#include "Platform/scene/Node.h"
#include "Platform/scene/Texture.h"
#include "Vexmoor_Editor/runtime/effects/Projectile.h"

#include <cstdint>
#include <vector>

/// The short glow that every projectile drags: an emitter in play, and repeatable samples of it in the previews.
namespace vxm::ProjectileTrail {

/// The seconds that a particle takes to fade, and so that a trail outlives its projectile.
inline constexpr double particleLifetime = 0.16;
/// A newborn particle's size, relative to the glow texture.
inline constexpr double particleScale = 0.14;

/// One particle at one instant.
struct Sample {
    Point position;
    double alpha = 0;
    double scale = 0;

    bool operator==(const Sample&) const = default;
};

/// The soft white disc that all trails share.
const TexturePtr& glowTexture();

/// Gives the projectile its emitter. The particles stay behind in `target`, one layer below the projectile's present
/// z position.
void makeEmitterNode(Node& projectile, Color color, const NodePtr& target);

/// Moves the projectile's emitter to `container`, where it emits no more and removes itself once its particles have
/// faded. Both nodes must still be in the same scene.
void releaseEmitter(Node& projectile, Node& container);

/// The particles that an emitter on this flight shows at `time`, oldest first.
std::vector<Sample> samples(const ProjectileFlight& flight, std::uint64_t seed, double time);

}  // namespace vxm::ProjectileTrail
