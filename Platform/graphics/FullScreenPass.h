#pragma once

#include "Platform/graphics/Program.h"

namespace vxm::gl {

/// A fragment shader that is run over the whole viewport. It receives `noperspective in vec2 uv`, (0, 0) at the bottom
/// left.
class FullScreenPass : public Program {
public:
    FullScreenPass(std::string_view label, std::string_view fragmentSource);

    /// Draws one triangle into the bound surface. The program must be in use.
    void draw() const;

private:
    VertexArray vertexArray_;
};

}  // namespace vxm::gl
