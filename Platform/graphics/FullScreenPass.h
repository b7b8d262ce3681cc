#pragma once

#include "Platform/graphics/Program.h"

namespace vxm::gl {

/// A fragment shader that is run over the whole viewport. It receives `noperspective in vec2 uv`, (0, 0) at the bottom
/// left.
///
/// `coordinatesSource`, when there is one, is compiled into the vertex stage: it declares `noperspective out`
/// variables and a `void coordinates()` that sets them from `uv` and from uniforms. A software rasteriser reads a
/// texture at an interpolated coordinate in about half the time it takes at one that the fragment shader works out,
/// even when that only moves and scales `uv`, or reads `gl_FragCoord`.
class FullScreenPass : public Program {
public:
    FullScreenPass(std::string_view label, std::string_view fragmentSource, std::string_view coordinatesSource = {});

    /// Draws one triangle into the bound surface. The program must be in use.
    void draw() const;

private:
    VertexArray vertexArray_;
};

}  // namespace vxm::gl
