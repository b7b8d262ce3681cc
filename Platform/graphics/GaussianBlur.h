#pragma once

#include "Platform/graphics/FullScreenPass.h"
#include "Platform/graphics/RenderTarget.h"

namespace vxm::gl {

/// Blurs a texture at the smallest size that still carries the result, so a wider blur costs less, not more.
class GaussianBlur {
public:
    explicit GaussianBlur(Format format = Format::rgba8);

    /// `sigma` is in pixels of `source`. The result covers the same texture coordinates at a size of its own, is to
    /// be sampled linearly, and holds until the next call.
    const Texture& apply(const Texture& source, float sigma);
    /// The same for a source that is already `reduction(sigma)` times smaller on each axis, each of its texels the
    /// mean of the block of the full-size source that it covers, as `apply` would first make it.
    const Texture& applyReduced(const Texture& reduced, float sigma);

    /// How many times smaller on each axis than its source a blur of `sigma` pixels is worked out.
    static int reduction(float sigma);

    /// The result of the last `apply`.
    const Texture& result() const { return result_.texture(); }

    void releaseTargets();

private:
    const Texture& reduce(const Texture& source, int factor);
    void sweep(const Texture& source, RenderTarget& target, Float2 axis, float sigma);

    FullScreenPass reduceNear_;
    FullScreenPass reduceFar_;
    FullScreenPass sweep_;
    RenderTarget scratch_;
    RenderTarget result_;
};

}  // namespace vxm::gl
