#pragma once

#include "Platform/graphics/GaussianBlur.h"
#include "Vexmoor_Editor/presentation/renderer/passes/GameplayLayers.h"
#include "Vexmoor_Editor/presentation/renderer/passes/WorkArea.h"

#include <array>

namespace vxm {

/// Makes one glow from the bright parts of what is seen, and from the motifs. It is blurred in a sheet that it shares
/// with the other blurs of the frame; the result is to be sampled at the level's offset.
class BloomStage {
public:
    BloomStage();

    /// Draws what must come before the sheet's first step, which is the bright pass at the level's size when the blur
    /// reduces it afterwards, and returns the size that the blur works at.
    PixelSize prepare(const GameplayLayers& layers, const GameplayRasterLevel& level, const WorkArea& area);
    /// Draws the bright parts, reduced for the blur, into the bound viewport of the sheet's first target. Follows
    /// `prepare` with the same arguments.
    void drawReduced(const GameplayLayers& layers, const GameplayRasterLevel& level, const WorkArea& area,
                     const gl::BlurSheet& sheet) const;
    void releaseTargets() { bright_.release(); }

private:
    enum class Reduction { none, inPass, afterPass };

    void drawBright(const GameplayLayers& layers, const GameplayRasterLevel& level, const WorkArea& area,
                    bool isHalved) const;

    /// By whether motifs are in sight, then whether the pass draws at half the level's size.
    std::array<std::array<gl::FullScreenPass, 2>, 2> prepare_;
    gl::RenderTarget bright_;
    Reduction reduction_ = Reduction::none;
};

}  // namespace vxm
