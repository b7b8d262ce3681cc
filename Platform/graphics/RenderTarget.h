#pragma once

#include "Platform/graphics/Surface.h"
#include "Platform/graphics/Texture.h"

#include <optional>

namespace vxm::gl {

/// A texture that can be drawn into. It is empty until it is first given a size.
class RenderTarget {
public:
    explicit RenderTarget(Format format = Format::rgba8) : format_(format) {}
    ~RenderTarget() { release(); }
    RenderTarget(RenderTarget&&) = default;
    RenderTarget& operator=(RenderTarget&&) = default;

    /// Keeps the storage when it has this size already, and otherwise makes it anew, transparent.
    /// Throws `GraphicsError` when the device cannot hold it.
    Surface ensure(PixelSize size);

    void release();
    bool isAllocated() const { return storage_.has_value(); }

    /// These three require an allocated target. Handing out its surface renews the texture's revision.
    const Texture& texture() const { return storage().texture; }
    PixelSize size() const { return texture().size(); }
    Surface surface() const;

private:
    struct Storage {
        Texture texture;
        Handle<ObjectKind::framebuffer> framebuffer;
    };

    const Storage& storage() const;

    Format format_;
    std::optional<Storage> storage_;
};

}  // namespace vxm::gl
