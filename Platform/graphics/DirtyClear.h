#pragma once

#include "Platform/graphics/Program.h"
#include "Platform/graphics/Surface.h"
#include "Platform/graphics/Triangles.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vxm::gl {

/// Clears a target back to one colour only where painting has touched it since the last clear. A software
/// rasteriser pays for every pixel that a clear writes, and a layer of a few sprites touches little of its target.
class DirtyClear {
public:
    DirtyClear();

    /// Binds the surface and fills it with the colour wherever it may hold anything else: all of it the first time,
    /// after `forget`, when the surface or the colour differs from the last time, or when the painting since was
    /// never reported; otherwise the blocks of pixels that `markPainted` named.
    void clear(const Surface& surface, const Float4& colour);

    /// What has been drawn over the surface since `clear`; pixels outside the surface are ignored.
    void markPainted(std::span<const PixelRect> rects);

    /// Pixels along each side of the blocks whose painting is kept track of: small enough that a sprite's block costs
    /// little more than the sprite, large enough to keep the runs few.
    static constexpr int blockSide = 16;
    /// Whether painting since `clear` has reached each block, 1 or 0, a row of `blockColumns` after another from the
    /// bottom; empty when it went unreported.
    std::span<const std::uint8_t> paintedBlocks() const;
    int blockColumns() const { return columns_; }

    /// To be called when the surface's pixels change otherwise, or its storage is made anew.
    void forget() { cleared_.reset(); }

private:
    struct Cleared {
        unsigned framebuffer;
        PixelSize size;
        Float4 colour;
        /// Whether `markPainted` followed the clear.
        bool isReported = false;

        bool matches(const Surface& surface, const Float4& other) const
        {
            return framebuffer == surface.framebuffer && size == surface.size && colour == other;
        }
    };

    void fillBlocks(const Surface& surface, const Float4& colour);

    Program fill_;
    Triangles triangles_;
    std::optional<Cleared> cleared_;
    /// Blocks of `blockSide` pixels, rows from the bottom, painted since the clear.
    std::vector<std::uint8_t> painted_;
    int columns_ = 0;
    std::vector<Float2> vertices_;
};

}  // namespace vxm::gl
