#pragma once

namespace vxm::gl {

/// An OpenGL 3.3 core context that needs neither a window nor a display. It draws into `RenderTarget`s only.
class OffscreenContext {
public:
    /// Leaves the new context current. Throws `GraphicsError` when the driver has none to give.
    OffscreenContext();
    ~OffscreenContext();

    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    void makeCurrent() const;

private:
    void* display_;
    void* context_;
};

}  // namespace vxm::gl
