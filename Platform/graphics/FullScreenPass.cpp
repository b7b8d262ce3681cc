#include "Platform/graphics/FullScreenPass.h"

#include <epoxy/gl.h>

namespace vxm::gl {
namespace {

// The triangle lies flat, so the coordinates interpolate the same without the division for perspective, which a
// software rasteriser would otherwise do at every pixel.
constexpr std::string_view vertexSource = R"(
noperspective out vec2 uv;

void main()
{
    uv = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace

FullScreenPass::FullScreenPass(std::string_view label, std::string_view fragmentSource)
    : Program(label, vertexSource, fragmentSource)
{
}

void FullScreenPass::draw() const
{
    glBindVertexArray(vertexArray_.name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace vxm::gl
