#pragma once

#include "Platform/graphics/GaussianBlur.h"
#include "Vexmoor_Editor/presentation/renderer/passes/GameplayLayers.h"
#include "Vexmoor_Editor/presentation/renderer/passes/WorkArea.h"

#include <array>

namespace vxm {

/// Makes one glow from the bright parts of what is seen, and from the motifs.
class BloomStage {
public:
    BloomStage();

    /// The result is to be sampled at the level's offset, and holds until the next call.
    const gl::Texture& draw(const GameplayLayers& layers, const GameplayRasterLevel& level, const WorkArea& area);
    void releaseTargets();

private:
    /// By whether motifs are in sight, then whether the pass draws at half the level's size.
    std::array<std::array<gl::FullScreenPass, 2>, 2> prepare_;
    gl::RenderTarget bright_;
    gl::GaussianBlur blur_;
};

}  // namespace vxm
