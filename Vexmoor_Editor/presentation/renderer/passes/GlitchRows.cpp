#include "Vexmoor_Editor/presentation/renderer/passes/GlitchRows.h"

#include "Vexmoor_Editor/presentation/renderer/passes/PassSupport.h"

namespace vxm {

GlitchRows::GlitchRows() : pass_(makePass("GlitchRows.frag")) {}

void GlitchRows::draw(const GameplayGlitchUniforms& glitch, const gl::Float4& sourceRect, const gl::Float2& scanlines,
                      const gl::PixelRect& viewport)
{
    rows_.ensure({1, viewport.y + viewport.height}).bind({0, viewport.y, viewport.width, viewport.height});
    pass_.use();
    pass_.set("sourceRect", sourceRect);
    pass_.set("scanlines", scanlines);
    setGlitchUniforms(pass_, glitch);
    pass_.draw();
}

void GlitchRows::bind(const gl::Program& presentation, int unit) const
{
    presentation.setTexture("glitchRows", unit, rows_.texture(), gl::Filter::nearest);
    presentation.set("glitchRowHeight", 1.0F / static_cast<float>(rows_.size().height));
}

}  // namespace vxm
