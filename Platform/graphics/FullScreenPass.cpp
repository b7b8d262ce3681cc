#include "Platform/graphics/FullScreenPass.h"

#include <epoxy/gl.h>

#include <string>

namespace vxm::gl {
namespace {

// The triangle lies flat, so the coordinates interpolate the same without the division for perspective, which a
// software rasteriser would otherwise do at every pixel.
constexpr std::string_view vertexStart = R"(
noperspective out vec2 uv;
)";

constexpr std::string_view vertexMain = R"(
void main()
{
    uv = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
#ifdef WITH_COORDINATES
    coordinates();
#endif
}
)";

std::string vertexSource(std::string_view coordinatesSource)
{
    std::string source(vertexStart);
    if (!coordinatesSource.empty()) {
        source += "#define WITH_COORDINATES\n";
        source += coordinatesSource;
    }
    return source += vertexMain;
}

}  // namespace

FullScreenPass::FullScreenPass(std::string_view label, std::string_view fragmentSource,
                               std::string_view coordinatesSource)
    : Program(label, vertexSource(coordinatesSource), fragmentSource)
{
}

void FullScreenPass::draw() const
{
    glBindVertexArray(vertexArray_.name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace vxm::gl
