#pragma once

#include "Platform/graphics/Program.h"
#include "Platform/graphics/Texture.h"

#include <optional>
#include <vector>

namespace vxm {

struct GameplayGlitchUniforms;

/// What the hit glitch and the scanlines do to each row of a viewport, worked out once a row for
/// "GameplayPresentation.frag" with `GLITCH`, which would otherwise work it out in every pixel. The rows are worked out
/// here and uploaded, so that no pass of its own is drawn for them.
class GlitchRows {
public:
    /// For each row of `viewport`, bottom row first, what `glitchRow` of "Glitch.glsl" and `scanline` of "Tube.glsl"
    /// give in that row of a full-screen pass over the viewport: the shift and the colour split in texture coordinates,
    /// the tear's brightening, and the scanline's factor. `pixel` is the width of a pixel of the picture in texture
    /// coordinates, and `scanlines` the period in pixels and the depth.
    static std::vector<gl::Float4> compute(const GameplayGlitchUniforms& glitch, float pixel,
                                           const gl::Float2& scanlines, const gl::PixelRect& viewport);

    /// Takes what the presentation takes, and puts the rows under the same rows of the drawable as the viewport.
    void update(const GameplayGlitchUniforms& glitch, const gl::Float4& sourceRect, const gl::Float2& scanlines,
                const gl::PixelRect& viewport);
    /// Points the presentation, which must be in use, at the rows last updated.
    void bind(const gl::Program& presentation, int unit) const;
    void releaseTargets() { rows_.reset(); }

private:
    std::optional<gl::Texture> rows_;
};

}  // namespace vxm
