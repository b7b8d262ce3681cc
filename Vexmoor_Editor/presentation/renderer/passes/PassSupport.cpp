#include "Vexmoor_Editor/presentation/renderer/passes/PassSupport.h"

#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"
#include "Vexmoor_Editor/shaders/ShaderSources.h"

#include <fmt/format.h>

namespace vxm {

gl::FullScreenPass makePass(std::string_view fileName, std::string_view definition, std::string_view coordinatesFile)
{
    const std::string prefix = definition.empty() ? "" : fmt::format("#define {}\n", definition);
    return {fileName, prefix + shaderSource(fileName),
            coordinatesFile.empty() ? std::string() : prefix + shaderSource(coordinatesFile)};
}

void setGlitchUniforms(const gl::Program& program, const GameplayGlitchUniforms& glitch)
{
    program.set("glitchSignal", glitch.a);
    program.set("glitchShape", glitch.b);
    program.set("glitchTears", glitch.c);
    program.set("glitchTearCentres", glitch.tearCentres);
    program.set("glitchTearShifts", glitch.tearShifts);
}

PixelSize wholePixels(Size size)
{
    return {std::max(static_cast<int>(std::ceil(size.width)), 1),
            std::max(static_cast<int>(std::ceil(size.height)), 1)};
}

gl::Float2 toFloats(double x, double y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

gl::Float4 unitRect(const Rect& rect, Size whole)
{
    const auto [x, y] = toFloats(rect.x / whole.width, rect.y / whole.height);
    const auto [width, height] = toFloats(rect.width / whole.width, rect.height / whole.height);
    return {x, y, width, height};
}

gl::Texture solidTexture(std::uint8_t value)
{
    const std::array pixel{value, value, value, value};
    return {{1, 1}, gl::Format::rgba8, pixel.data()};
}

gl::Filter scalingFilter(const gl::Texture& source, const gl::Surface& destination)
{
    return source.size().height > destination.size.height ? gl::Filter::linear : gl::Filter::nearest;
}

CopyPass::CopyPass() : pass_(makePass("Copy.frag")) {}

void CopyPass::draw(const gl::Texture& source, gl::Filter filter, const gl::Surface& destination) const
{
    destination.bind();
    pass_.use();
    pass_.setTexture("source", 0, source, filter);
    pass_.draw();
}

}  // namespace vxm
