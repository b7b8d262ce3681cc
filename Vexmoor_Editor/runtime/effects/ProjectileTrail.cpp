#include "Vexmoor_Editor/runtime/effects/ProjectileTrail.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/SplitMix.h"
#include "Platform/base/Text.h"
#include "Platform/media/Image.h"
#include "Platform/scene/EmitterNode.h"
#include "Vexmoor_Editor/runtime/effects/EffectMath.h"

namespace vxm::ProjectileTrail {
namespace {

constexpr std::string_view emitterName = "projectileTrail";
constexpr double birthRate = 350;
constexpr double particleAlpha = 0.3;
/// Just short of the lifetime, so that rounding never keeps a particle that has faded.
constexpr double sampleAgeLimit = 0.159999999;
constexpr int glowSide = 32;

TexturePtr makeGlowTexture()
{
    constexpr double radius = glowSide / 2.0;
    Image glow(glowSide, glowSide);
    for (int y = 0; y < glowSide; ++y) {
        for (int x = 0; x < glowSide; ++x) {
            const double alpha = clamp01(1 - distance({x + 0.5, y + 0.5}, {radius, radius}) / radius);
            glow.at(x, y) = Pixel::fromStraight(255, 255, 255, static_cast<std::uint8_t>(std::round(alpha * 255)));
        }
    }
    return Texture::make(std::move(glow), TextureFiltering::linear);
}

/// Within half a point each way. A particle has its own place in the seed's sequence, so it needs no history.
Vector jitter(std::uint64_t seed, Int particle)
{
    const auto draw = [seed](std::uint64_t index) {
        return static_cast<double>(SplitMix::mix(seed + index * SplitMix::increment)) / 0x1p64 - 0.5;
    };
    return {draw(2 * particle), draw(2 * particle + 1)};
}

}  // namespace

const TexturePtr& glowTexture()
{
    static const TexturePtr texture = makeGlowTexture();
    return texture;
}

void makeEmitterNode(Node& projectile, Color color, const NodePtr& target)
{
    const ParticleStyle style{.texture = glowTexture(),
                              .color = color,
                              .blendMode = BlendMode::add,
                              .lifetime = particleLifetime,
                              .alpha = particleAlpha,
                              .alphaSpeed = -particleAlpha / particleLifetime,
                              .scale = particleScale,
                              .scaleSpeed = -particleScale / particleLifetime,
                              .positionRange = {1, 1},
                              .zPosition = projectile.zPosition() - 1};
    projectile.add<EmitterNode>(style, birthRate, target)->setName(std::string(emitterName));
}

void releaseEmitter(Node& projectile, Node& container)
{
    const auto emitter = std::dynamic_pointer_cast<EmitterNode>(projectile.childNamed(emitterName));
    if (!emitter)
        fatal(fmt::format("Projectile '{}' has no trail emitter to release", projectile.name()));
    if (!projectile.scene() || projectile.scene() != container.scene()) {
        fatal(fmt::format("Projectile '{}' and trail container '{}' are not in the same scene", projectile.name(),
                          container.name()));
    }

    emitter->removeFromParent();
    emitter->setPosition(projectile.convertTo({}, container));
    emitter->setZRotation(0);
    emitter->setBirthRate(0);
    container.addChild(emitter);
    emitter->run(Action::sequence({Action::wait(particleLifetime), Action::removeFromParent()}));
}

std::vector<Sample> samples(const ProjectileFlight& flight, std::uint64_t seed, double time)
{
    if (!isFiniteNonNegative(time))
        fatal("Projectile trail received invalid time " + text::describe(time));

    const double start = flight.startTime();
    const Int first = saturatingInt(std::ceil((std::max(start, time - particleLifetime) - start) * birthRate));
    const Int last = saturatingInt(std::floor((std::min(flight.impactTime(), time) - start) * birthRate));
    require(last < intMax, "Projectile trail has more particles than can be counted");

    std::vector<Sample> samples;
    if (first <= last)
        samples.reserve(last - first + 1);
    for (Int particle = first; particle <= last; ++particle) {
        const double birth = start + static_cast<double>(particle) / birthRate;
        const double age = time - birth;
        if (age < 0 || age >= sampleAgeLimit)
            continue;
        const double life = 1 - age / particleLifetime;
        samples.push_back(
            {flight.position(birth).position + jitter(seed, particle), particleAlpha * life, particleScale * life});
    }
    return samples;
}

}  // namespace vxm::ProjectileTrail
