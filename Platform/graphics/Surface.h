#pragma once

#include "Platform/graphics/PixelGeometry.h"

#include <cstdint>
#include <vector>

namespace vxm::gl {

/// Something to draw into: a framebuffer that another object owns, and its size.
struct Surface {
    unsigned framebuffer = 0;
    PixelSize size;

    /// Directs drawing here: the viewport covers the surface, and blending and the scissor are off.
    void bind() const;

    /// As `bind()`, but with `region` as the viewport.
    void bind(PixelRect region) const;

    /// As `bind()`, but drawing only inside `clip`. The viewport still covers the surface, so a pass sees the same
    /// coordinates in every pixel that it draws as it would without the clip.
    void bindClipped(PixelRect clip) const;

    /// Binds the surface and fills all of it.
    void clear(float red = 0, float green = 0, float blue = 0, float alpha = 0) const;

    /// Waits for the drawing and returns RGBA bytes, top row first.
    std::vector<std::uint8_t> readPixels() const;
};

}  // namespace vxm::gl
