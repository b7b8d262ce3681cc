#include "Platform/graphics/Surface.h"

#include "Platform/graphics/Device.h"

#include <epoxy/gl.h>

namespace vxm::gl {

void Surface::bind() const
{
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    if (static_cast<unsigned>(bound) != framebuffer)
        flush();  // the change ends the pass drawn so far
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.width, size.height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void Surface::bind(PixelRect region) const
{
    bind();
    glViewport(region.x, region.y, region.width, region.height);
}

void Surface::bindClipped(PixelRect clip) const
{
    bind();
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip.x, clip.y, clip.width, clip.height);
}

void Surface::clear(float red, float green, float blue, float alpha) const
{
    bind();
    glClearColor(red, green, blue, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<std::uint8_t> Surface::readPixels() const
{
    const std::ptrdiff_t stride = std::ptrdiff_t{size.width} * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride * size.height));
    bind();
    flush();  // the read ends the pass that drew what it reads
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int row = 0; row < size.height / 2; ++row) {
        const auto lower = pixels.begin() + row * stride;
        std::swap_ranges(lower, lower + stride, pixels.begin() + (size.height - 1 - row) * stride);
    }
    return pixels;
}

}  // namespace vxm::gl
