#pragma once

#include "Platform/graphics/FullScreenPass.h"
#include "Platform/graphics/Surface.h"

namespace vxm {

struct GameplayGlitchUniforms;

/// The pass of a compiled-in fragment shader. `definition` is what follows a `#define` put before it, and before
/// `coordinatesFile`, the coordinates that the pass's vertex stage works out (see `gl::FullScreenPass`).
gl::FullScreenPass makePass(std::string_view fileName, std::string_view definition = {},
                            std::string_view coordinatesFile = {});

/// Sets what "Glitch.glsl" declares.
void setGlitchUniforms(const gl::Program& program, const GameplayGlitchUniforms& glitch);

/// Rounded up, and at least one pixel.
PixelSize wholePixels(Size size);

gl::Float2 toFloats(double x, double y);
/// A rectangle in units of `whole`: origin, then size.
gl::Float4 unitRect(const Rect& rect, Size whole);

/// A texture of one pixel with this value in every channel.
gl::Texture solidTexture(std::uint8_t value);

/// Enlarging keeps pixels sharp. Shrinking must blend them, or it would drop whole rows of small text.
gl::Filter scalingFilter(const gl::Texture& source, const gl::Surface& destination);

/// Draws a texture over the whole of a surface.
class CopyPass {
public:
    CopyPass();

    void draw(const gl::Texture& source, gl::Filter filter, const gl::Surface& destination) const;

private:
    gl::FullScreenPass pass_;
};

}  // namespace vxm
