#pragma once

#include "Platform/graphics/GaussianBlur.h"
#include "Vexmoor_Editor/presentation/renderer/passes/GameplayLayers.h"
#include "Vexmoor_Editor/presentation/renderer/passes/WorkArea.h"

namespace vxm {

/// Makes one glow from the bright parts of what is seen, and from the motifs.
class BloomStage {
public:
    BloomStage();

    /// The result is to be sampled at the level's offset, and holds until the next call.
    const gl::Texture& draw(const GameplayLayers& layers, const GameplayRasterLevel& level, const WorkArea& area);
    void releaseTargets();

private:
    gl::FullScreenPass prepare_;
    gl::FullScreenPass emissivePrepare_;
    gl::RenderTarget bright_;
    gl::GaussianBlur blur_;
};

}  // namespace vxm
