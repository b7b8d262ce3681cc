#pragma once

#include "Vexmoor_Editor/frontend/previews/PreviewStage.h"
#include "Vexmoor_Editor/frontend/previews/TrailNodePool.h"

namespace vxm {

/// A flight, and the seed that scatters its trail.
struct PreviewShot {
    ProjectileFlight flight;
    std::uint64_t trailSeed = 0;
};

/// One bullet and its trail, which can fly several shots as long as they do not overlap in time.
class ShotVisual {
public:
    ShotVisual(PreviewStage& stage, TexturePtr bulletTexture, Color trailColor, std::vector<PreviewShot> shots,
               std::string_view role = "Projectile");

    void render(double time);

private:
    std::vector<PreviewShot> shots_;
    std::shared_ptr<SpriteNode> projectile_;
    TrailNodePool trailPool_;
};

}  // namespace vxm
