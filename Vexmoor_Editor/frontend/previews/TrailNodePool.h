#pragma once

#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/runtime/effects/ProjectileTrail.h"

#include <span>

namespace vxm {

/// The sprites that show one projectile's trail samples.
class TrailNodePool {
public:
    /// Enough for all particles that are alive at once.
    static constexpr std::size_t capacity = 58;

    /// `context` names the preview in messages. The sprites start hidden.
    TrailNodePool(std::string context, const std::string& name, Color color, double zPosition, Node& parent);

    void apply(std::span<const ProjectileTrail::Sample> samples);

private:
    std::string context_;
    std::vector<std::shared_ptr<SpriteNode>> sprites_;
};

}  // namespace vxm
