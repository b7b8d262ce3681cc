#pragma once

#include "Platform/graphics/Handle.h"
#include "Platform/graphics/PixelGeometry.h"

#include <cstdint>

namespace vxm::gl {

/// `rgba32f` holds four floats to a pixel and is only drawn into.
enum class Format { rgba8, r8, rgba32f };
enum class Filter { nearest, linear };
enum class Wrap { clamp, repeat };

/// The longest side that a texture of the current context can have.
int maximumTextureSide();

/// A two-dimensional texture without mipmaps. Row 0 of its pixels lies at texture coordinate 0.
class Texture {
public:
    /// `pixels` holds tightly packed rows; without it the contents are undefined.
    Texture(PixelSize size, Format format, const std::uint8_t* pixels = nullptr);

    PixelSize size() const { return size_; }
    Format format() const { return format_; }
    unsigned name() const { return handle_.name(); }
    /// Differs from every other texture's, and changes whenever what this one holds may have: with each upload, and
    /// whenever its render target hands out a surface to draw into. What was drawn from it may be kept while it holds.
    std::uint64_t revision() const { return revision_; }
    /// Gives the texture a new revision, for a change made by drawing into it.
    void renewRevision() const;

    /// Replaces a region with tightly packed rows.
    void upload(PixelRect region, const std::uint8_t* pixels);

    /// Binds the texture to a unit, which is left active.
    void bind(int unit, Filter filter, Wrap wrap = Wrap::clamp) const;

private:
    void applySampling() const;

    Handle<ObjectKind::texture> handle_;
    PixelSize size_;
    Format format_;
    mutable Filter filter_ = Filter::nearest;
    mutable Wrap wrap_ = Wrap::clamp;
    mutable std::uint64_t revision_ = 0;
};

}  // namespace vxm::gl
