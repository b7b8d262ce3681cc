#pragma once

#include "Vexmoor_Editor/frontend/previews/PreviewStage.h"
#include "Vexmoor_Editor/runtime/effects/EnemyShatter.h"

namespace vxm {

/// The sprites of one shatter, posed by the loop's time.
class ShatterNodes {
public:
    /// The fatal hit. Its seed makes every loop and every run look the same.
    struct Destruction {
        double time = 0;
        Vector direction;
        std::span<const Color> palette;
        std::uint64_t seed = 0;
    };

    /// `victim` must stand as it will when it is destroyed.
    ShatterNodes(PreviewStage& stage, const SpriteNode& victim, const Destruction& destruction);

    /// Nothing shows before the destruction.
    void render(double time);

private:
    double elapsed(double time, double lifetime) const;

    EnemyShatter::Plan plan_;
    double startTime_;
    std::vector<std::shared_ptr<SpriteNode>> fragments_;
    std::shared_ptr<SpriteNode> flash_;
};

}  // namespace vxm
