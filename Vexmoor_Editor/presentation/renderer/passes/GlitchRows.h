#pragma once

#include "Platform/graphics/FullScreenPass.h"
#include "Platform/graphics/RenderTarget.h"

namespace vxm {

struct GameplayGlitchUniforms;

/// What the hit glitch and the scanlines do to each row of a viewport, worked out once a row for
/// "GameplayPresentation.frag" with `GLITCH`, which would otherwise work it out in every pixel.
class GlitchRows {
public:
    GlitchRows();

    /// Takes what the presentation takes. Draws into a column of its own, under the same rows of the drawable as the
    /// viewport and with the viewport's size, so that each of its rows sees what the same row of the presentation sees.
    void draw(const GameplayGlitchUniforms& glitch, const gl::Float4& sourceRect, const gl::Float2& scanlines,
              const gl::PixelRect& viewport);
    /// Points the presentation, which must be in use, at the rows last drawn.
    void bind(const gl::Program& presentation, int unit) const;
    void releaseTargets() { rows_.release(); }

private:
    gl::FullScreenPass pass_;
    gl::RenderTarget rows_{gl::Format::rgba32f};
};

}  // namespace vxm
