#pragma once

#include "Platform/graphics/FullScreenPass.h"
#include "Platform/graphics/RenderTarget.h"

#include <array>
#include <span>
#include <vector>

namespace vxm::gl {

/// A picture in a rectangle of a texture that may hold others beside it. A pass reads the picture at its own unit
/// coordinates through `unitRect`, and stays inside it through `clampRect`, as clamping to the edge keeps a pass inside
/// a texture of its own.
struct TextureRegion {
    const Texture& texture;
    PixelRect pixels;

    static TextureRegion whole(const Texture& texture) { return {texture, PixelRect::of(texture.size())}; }

    PixelSize size() const { return {pixels.width, pixels.height}; }
    /// Where the picture starts, then its size, in the texture's unit coordinates.
    Float4 unitRect() const;
    /// The centres of its outermost texels, in the texture's unit coordinates: left, bottom, right, top. A linear
    /// sample at a place clamped to them reads what clamping to the edge would read at the place itself.
    Float4 clampRect() const;
};

/// Two targets that several Gaussian blurs share, each picture in a region of its own beside the others, so that one
/// pass draws the same step of all of them. A rasterizer that shares out a pass's tiles among its threads then works a
/// small blur beside a large one, where a pass of its own would leave all but one or two of them waiting.
class BlurSheet {
public:
    explicit BlurSheet(Format format = Format::rgba8);

    /// Places pictures of these sizes side by side, each the size its blur works at (`GaussianBlur::reducedSize`).
    /// Returns whether a region moved or changed size, which loses what every region held.
    bool arrange(std::span<const PixelSize> sizes);

    /// A blur draws its reduced source into its region of the first target, sweeps across into the second and down
    /// into the first again, which then holds its result. Each step is drawn into the bound viewport, which is the
    /// region (`target(which).bind(region(index))`).
    Surface target(int which) const { return targets_[which].surface(); }
    PixelRect region(std::size_t index) const { return regions_[index]; }
    TextureRegion picture(int which, std::size_t index) const { return {targets_[which].texture(), regions_[index]}; }

    /// Draws `source` reduced for a blur of `sigma`, each pixel the mean of the block of texels that it covers.
    void drawReduction(const Texture& source, float sigma) const;
    /// Draws `source`, already reduced for a blur of `sigma`, swept along `axis`: (1, 0) across or (0, 1) down.
    void drawSweep(const TextureRegion& source, Float2 axis, float sigma) const;

    void releaseTargets();

private:
    FullScreenPass reduceNear_;
    FullScreenPass reduceFar_;
    FullScreenPass sweep_;
    std::array<RenderTarget, 2> targets_;
    std::vector<PixelRect> regions_;
};

/// Blurs a texture at the smallest size that still carries the result, so a wider blur costs less, not more.
class GaussianBlur {
public:
    explicit GaussianBlur(Format format = Format::rgba8) : sheet_(format) {}

    /// `sigma` is in pixels of `source`. The result covers the same texture coordinates at a size of its own, is to
    /// be sampled linearly, and holds until the next call.
    const Texture& apply(const Texture& source, float sigma);
    /// The same for a source that is already `reduction(sigma)` times smaller on each axis, each of its texels the
    /// mean of the block of the full-size source that it covers, as `apply` would first make it.
    const Texture& applyReduced(const Texture& reduced, float sigma);

    /// How many times smaller on each axis than its source a blur of `sigma` pixels is worked out.
    static int reduction(float sigma);
    /// The size that a blur of `sigma` pixels works at for a source of `size`.
    static PixelSize reducedSize(PixelSize size, float sigma);

    /// The result of the last `apply`.
    const Texture& result() const { return sheet_.picture(0, 0).texture; }

    void releaseTargets() { sheet_.releaseTargets(); }

private:
    const Texture& sweep(const TextureRegion& reduced, float sigma);

    BlurSheet sheet_;
};

}  // namespace vxm::gl
