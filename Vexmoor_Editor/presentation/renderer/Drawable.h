#pragma once

#include "Vexmoor_Editor/presentation/contract/PresentationGeometry.h"
#include "Vexmoor_Editor/presentation/contract/RenderQuality.h"
#include "Vexmoor_Editor/presentation/contract/ScenePresentation.h"
#include "Vexmoor_Editor/presentation/renderer/SceneHandoff.h"

#include <optional>

namespace vxm {

/// The play-test's debugging displays.
struct RendererDebugOptions {
    bool showsPhysics = false;
    bool showsPerformanceStatistics = false;
};

/// Everything that makes one picture.
struct FrameDescription {
    const ScenePresentation& presentation;
    PresentationMetrics metrics;
    RenderQualityConfiguration quality;
    RendererDebugOptions debugOptions;
    std::optional<SceneHandoffProgress> handoff;
    /// Changes when nothing that was kept from earlier frames applies any more.
    std::uint64_t renderTargetGeneration = 0;
    bool measuresGpuDuration = false;
};

/// Where the renderer's frames go. It is used only inside the calls that it is passed to.
class Drawable {
public:
    virtual ~Drawable() = default;

    /// False while the drawable has another size; the frame is then skipped.
    virtual bool fits(const PresentationMetrics& metrics) const = 0;
    virtual void draw(const FrameDescription& frame) = 0;
    /// Draws a scene where nobody sees it, so that its shaders are ready when they are needed.
    virtual void prewarm(const Scene& scene) = 0;
    /// Waits for the last frame, and returns the device's time for it if that was measured.
    virtual std::optional<double> finish() = 0;
};

/// Takes frames without drawing them, so that scenes can be played without a graphics context.
class NullDrawable final : public Drawable {
public:
    bool fits(const PresentationMetrics&) const override { return true; }
    void draw(const FrameDescription&) override {}
    void prewarm(const Scene&) override {}
    std::optional<double> finish() override { return std::nullopt; }
};

}  // namespace vxm
