#include "Vexmoor_Editor/presentation/renderer/passes/CRTPass.h"

#include "Vexmoor_Editor/presentation/renderer/passes/PassSupport.h"

namespace vxm {
namespace {

constexpr float scanlineCount = 240;
/// The glow's sigma as a share of the picture's height.
constexpr float glowSpread = 1.0F / 102;

}  // namespace

CRTPass::CRTPass()
    : pass_(makePass("CRTPost.frag", {}, "CRTPost.vert")),
      unenlargedPass_(makePass("CRTPost.frag", "UNENLARGED", "CRTPost.vert"))
{
}

void CRTPass::draw(const gl::Texture& source, const CRTPostProcessConfiguration& configuration,
                   const gl::Surface& destination)
{
    const gl::Texture& glow = glow_.apply(source, static_cast<float>(source.size().height) * glowSpread);
    const float period = std::max(std::round(static_cast<float>(destination.size.height) / scanlineCount), 2.0F);
    const float enlargement = static_cast<float>(destination.size.height) / static_cast<float>(source.size().height);

    const bool isEnlarged = enlargement > 1;
    const gl::FullScreenPass& pass = isEnlarged ? pass_ : unenlargedPass_;
    destination.bind();
    pass.use();
    pass.setTexture("source", 0, source, gl::Filter::linear);
    pass.setTexture("glow", 1, glow, gl::Filter::linear);
    pass.set("effect", gl::Float4{configuration.glowIntensity, configuration.scanlineDepth,
                                  configuration.vignetteIntensity, period});
    if (isEnlarged)
        pass.set("enlargement", enlargement);
    pass.set("rows", static_cast<float>(destination.size.height));
    pass.draw();
}

}  // namespace vxm
