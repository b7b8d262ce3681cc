#include "Vexmoor_Editor/presentation/renderer/passes/BloomStage.h"

#include "Vexmoor_Editor/presentation/renderer/passes/PassSupport.h"

namespace vxm {

BloomStage::BloomStage()
    : prepare_(makePass("BloomPrepare.frag")), emissivePrepare_(makePass("BloomPrepare.frag", "EMISSIVE"))
{
}

const gl::Texture& BloomStage::draw(const GameplayLayers& layers, const GameplayRasterLevel& level,
                                    const WorkArea& area)
{
    // The centre of a level's pixel can fall exactly between two of the layers', where rounding would flicker.
    constexpr double nudge = 0.25;
    const auto [x, y] = area.offsetOf(level);
    const Size layerSize = area.pixelSize().toSize();

    const gl::FullScreenPass& pass = layers.hasEmissive ? emissivePrepare_ : prepare_;
    bright_.ensure(area.pixelSize(level.scale.width)).bind();
    pass.use();
    layers.bind(pass);
    pass.set("offset", toFloats(x + nudge / layerSize.width, y + nudge / layerSize.height));
    pass.draw();
    return blur_.apply(bright_.texture(), level.blurSigma);
}

void BloomStage::releaseTargets()
{
    bright_.release();
    blur_.releaseTargets();
}

}  // namespace vxm
