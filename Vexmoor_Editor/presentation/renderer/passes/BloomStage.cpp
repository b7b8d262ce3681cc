#include "Vexmoor_Editor/presentation/renderer/passes/BloomStage.h"

#include "Vexmoor_Editor/presentation/renderer/passes/PassSupport.h"

namespace vxm {

BloomStage::BloomStage() : prepare_(makePass("BloomPrepare.frag")) {}

const gl::Texture& BloomStage::draw(const GameplayLayers& layers, const GameplayRasterLevel& level,
                                    const WorkArea& area)
{
    // The centre of a level's pixel can fall exactly between two of the layers', where rounding would flicker.
    constexpr double nudge = 0.25;
    const auto [x, y] = area.offsetOf(level);
    const Size layerSize = area.pixelSize().toSize();

    bright_.ensure(area.pixelSize(level.scale.width)).bind();
    prepare_.use();
    layers.bind(prepare_);
    prepare_.set("offset", toFloats(x + nudge / layerSize.width, y + nudge / layerSize.height));
    prepare_.draw();
    return blur_.apply(bright_.texture(), level.blurSigma);
}

void BloomStage::releaseTargets()
{
    bright_.release();
    blur_.releaseTargets();
}

}  // namespace vxm
