#include "Vexmoor_Editor/presentation/renderer/passes/BloomStage.h"

#include "Vexmoor_Editor/presentation/renderer/passes/PassSupport.h"

namespace vxm {

BloomStage::BloomStage()
    : prepare_{{{makePass("BloomPrepare.frag", {}, "BloomPrepare.vert"),
                 makePass("BloomPrepare.frag", "HALVED", "BloomPrepare.vert")},
                {makePass("BloomPrepare.frag", "EMISSIVE", "BloomPrepare.vert"),
                 makePass("BloomPrepare.frag", "EMISSIVE\n#define HALVED", "BloomPrepare.vert")}}}
{
}

PixelSize BloomStage::prepare(const GameplayLayers& layers, const GameplayRasterLevel& level, const WorkArea& area)
{
    const PixelSize size = area.pixelSize(level.scale.width);
    const int factor = gl::GaussianBlur::reduction(level.blurSigma);
    // Where the blur would first average each two by two of the pixels, the pass draws that average itself: a pass
    // less, and a quarter of the pixels.
    reduction_ = factor == 1                                                  ? Reduction::none
                 : factor == 2 && size.width % 2 == 0 && size.height % 2 == 0 ? Reduction::inPass
                                                                              : Reduction::afterPass;
    if (reduction_ == Reduction::afterPass) {
        bright_.ensure(size).bind();
        drawBright(layers, level, area, false);
    }
    return gl::GaussianBlur::reducedSize(size, level.blurSigma);
}

void BloomStage::drawReduced(const GameplayLayers& layers, const GameplayRasterLevel& level, const WorkArea& area,
                             const gl::BlurSheet& sheet) const
{
    if (reduction_ == Reduction::afterPass)
        sheet.drawReduction(bright_.texture(), level.blurSigma);
    else
        drawBright(layers, level, area, reduction_ == Reduction::inPass);
}

void BloomStage::drawBright(const GameplayLayers& layers, const GameplayRasterLevel& level, const WorkArea& area,
                            bool isHalved) const
{
    // The centre of a level's pixel can fall exactly between two of the layers', where rounding would flicker. With k
    // of its pixels to a point and s of the layers', a centre lies (2i + 1) s / 2k of the layers' pixels from the
    // area's edge, a whole number of 2k-ths; half of that step more keeps each a 4k-th clear of the edges.
    const double nudge = 0.25 / level.scale.width;
    const auto [x, y] = area.offsetOf(level);
    const Size layerSize = area.pixelSize().toSize();
    const PixelSize size = area.pixelSize(level.scale.width);

    const gl::FullScreenPass& pass = prepare_[layers.hasEmissive ? 1 : 0][isHalved ? 1 : 0];
    pass.use();
    layers.bind(pass);
    pass.set("offset", toFloats(x + nudge / layerSize.width, y + nudge / layerSize.height));
    if (isHalved)
        pass.set("halfPixel", toFloats(0.5 / size.width, 0.5 / size.height));
    pass.draw();
}

}  // namespace vxm
