#pragma once

#include "Platform/graphics/RenderTarget.h"
#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"
#include "Vexmoor_Editor/presentation/renderer/passes/PassSupport.h"

namespace vxm {

class Scene;

/// The whole pixels of a picture of `scene` that lie inside a region of it.
gl::PixelRect boundedGlitchPixelRegion(const Rect& region, const Scene& scene, PixelSize pictureSize);

/// Corrupts one rectangle of a finished picture with the hit glitch, in place, for a screen that shows gameplay there.
class MetalGameplayGlitchPass {
public:
    MetalGameplayGlitchPass();

    void apply(const BoundedGameplayGlitch& glitch, const Scene& scene, const gl::RenderTarget& picture);
    void releaseTargets() { glitched_.release(); }

private:
    gl::FullScreenPass glitch_;
    gl::FullScreenPass copyBack_;
    gl::RenderTarget glitched_;
};

}  // namespace vxm
