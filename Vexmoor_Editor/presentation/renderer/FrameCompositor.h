#pragma once

#include "Platform/graphics/Surface.h"
#include "Vexmoor_Editor/presentation/renderer/Drawable.h"

#include <memory>

namespace vxm {

/// Draws one renderer's frames with OpenGL: the content through its effect, the overlays, and the hand-off.
///
/// The same context must be current whenever it is made, used or destroyed. What the driver refuses is thrown as
/// `gl::GraphicsError`.
class FrameCompositor final : public Drawable {
public:
    FrameCompositor();
    ~FrameCompositor() override;

    /// Where the next frames go.
    void setSurface(const gl::Surface& surface)
    {
        surface_ = surface;
        hasCoveredSurface_ = false;
    }
    /// Whether a frame has been drawn since the surface was set. A frame covers every pixel of it.
    bool hasCoveredSurface() const { return hasCoveredSurface_; }

    bool fits(const PresentationMetrics& metrics) const override;
    void draw(const FrameDescription& frame) override;
    void prewarm(const Scene& scene) override;
    std::optional<double> finish() override;

private:
    struct Passes;

    void drawPresentation(const FrameDescription& frame, const gl::Surface& destination);
    void drawFlatContent(const FrameDescription& frame, const gl::Surface& destination);
    void drawOverlays(const FrameDescription& frame, const gl::Surface& destination);
    void drawHandoff(const FrameDescription& frame);

    std::unique_ptr<Passes> passes_;
    gl::Surface surface_;
    std::uint64_t renderTargetGeneration_ = 0;
    bool isTimingFrame_ = false;
    bool hasCoveredSurface_ = false;
};

}  // namespace vxm
