#include "Vexmoor_Editor/frontend/previews/TrailNodePool.h"

#include "Platform/base/Fatal.h"

namespace vxm {

TrailNodePool::TrailNodePool(std::string context, const std::string& name, Color color, double zPosition, Node& parent)
    : context_(std::move(context)), sprites_(capacity)
{
    for (auto& sprite : sprites_) {
        sprite = parent.add<SpriteNode>(ProjectileTrail::glowTexture());
        sprite->setName(name);
        sprite->setColor(color);
        sprite->setColorBlendFactor(1);
        sprite->setBlendMode(BlendMode::add);
        sprite->setZPosition(zPosition);
    }
    apply({});
}

void TrailNodePool::apply(std::span<const ProjectileTrail::Sample> samples)
{
    if (samples.size() > capacity)
        fatal(fmt::format("{} produced {} trail samples for {} sprites", context_, samples.size(), capacity));
    for (std::size_t index = 0; index < capacity; ++index) {
        const bool isUsed = index < samples.size();
        const ProjectileTrail::Sample sample = isUsed ? samples[index] : ProjectileTrail::Sample{};
        SpriteNode& sprite = *sprites_[index];
        sprite.setPosition(sample.position);
        sprite.setAlpha(sample.alpha);
        sprite.setScale(sample.scale);
        sprite.setHidden(!isUsed);
    }
}

}  // namespace vxm
