#include "Vexmoor_Editor/presentation/renderer/FrameCompositor.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Platform/graphics/Device.h"
#include "Platform/graphics/GpuTimer.h"
#include "Platform/scene/Scene.h"
#include "Vexmoor_Editor/presentation/renderer/passes/CRTPass.h"
#include "Vexmoor_Editor/presentation/renderer/passes/GameplayChain.h"
#include "Vexmoor_Editor/presentation/renderer/passes/MetalGameplayGlitchPass.h"

#include <utility>

namespace vxm {
namespace {

PixelSize contentRenderSize(const FrameDescription& frame)
{
    constexpr double referenceRenderScale = 2;
    if (frame.presentation.rasterization() == ScenePresentationRasterization::native)
        return wholePixels(frame.metrics.drawableSize);

    const Size sceneSize = frame.presentation.contentScene()->size();
    const PixelSize size = wholePixels(sceneSize * referenceRenderScale);
    if (size.toSize() != sceneSize * referenceRenderScale)
        fatal(fmt::format("Reference scene size {} is not aligned to its render scale", text::describe(sceneSize)));
    return size;
}

/// Visits the overlays that the frame paints over its content, in order, with the options that each is painted with.
template <class Visit>
void forEachOverlay(const FrameDescription& frame, const Visit& visit)
{
    const auto& overlay = frame.presentation.overlayScene();
    if (!overlay || overlay->isHidden())
        return;
    PaintOptions options{.showsStatistics = frame.debugOptions.showsPerformanceStatistics, .statisticsLine = 1};
    visit(*overlay, options);
    if (const auto& supplemental = frame.presentation.supplementalOverlayScene()) {
        ++options.statisticsLine;
        visit(*supplemental, options);
    }
}

}  // namespace

struct FrameCompositor::Passes {
    ScenePainter painter;
    GameplayChain gameplay{painter};
    CRTPass crt;
    MetalGameplayGlitchPass boundedGlitch;
    CopyPass copy;
    gl::FullScreenPass handoff = makePass("Handoff.frag");
    gl::GpuTimer timer;
    gl::RenderTarget content;
    gl::RenderTarget processed;
    gl::RenderTarget handoffSource;

    void releaseTargets()
    {
        gameplay.releaseTargets();
        crt.releaseTargets();
        boundedGlitch.releaseTargets();
        content.release();
        processed.release();
    }
};

FrameCompositor::FrameCompositor() : passes_(std::make_unique<Passes>()) {}

FrameCompositor::~FrameCompositor() = default;

bool FrameCompositor::fits(const PresentationMetrics& metrics) const
{
    return surface_.size.toSize() == metrics.drawableSize;
}

void FrameCompositor::draw(const FrameDescription& frame)
{
    gl::takeError();  // whatever came before this frame is not its failure
    if (std::exchange(renderTargetGeneration_, frame.renderTargetGeneration) != frame.renderTargetGeneration)
        passes_->releaseTargets();
    isTimingFrame_ = frame.measuresGpuDuration;
    if (isTimingFrame_)
        passes_->timer.begin();

    if (frame.handoff)
        drawHandoff(frame);
    else
        drawPresentation(frame, surface_);

    if (isTimingFrame_)
        passes_->timer.end();
    hasCoveredSurface_ = true;
    gl::flush();
    if (const unsigned status = gl::takeError())
        throw gl::GraphicsError(fmt::format("MetalSceneRenderer Vexmoor frame failed with status {}", status));
}

void FrameCompositor::prewarm(const Scene& scene)
{
    gl::RenderTarget unseen;
    passes_->painter.paint(scene, unseen.ensure(wholePixels(scene.size())));
}

std::optional<double> FrameCompositor::finish()
{
    gl::finish();
    return std::exchange(isTimingFrame_, false) ? passes_->timer.seconds() : std::nullopt;
}

void FrameCompositor::drawPresentation(const FrameDescription& frame, const gl::Surface& destination)
{
    // A draw that reads a picture waits for every pass handed over before it to finish, so the overlays' pictures
    // are painted before the passes that they are shown over.
    forEachOverlay(frame, [&](const Scene& overlay, const PaintOptions& options) {
        passes_->painter.preparePictures(overlay, destination.size, options);
    });
    if (frame.presentation.effect().kind == ScenePresentationEffect::Kind::gameplay)
        passes_->gameplay.draw(frame, destination);
    else
        drawFlatContent(frame, destination);
    drawOverlays(frame, destination);
}

void FrameCompositor::drawFlatContent(const FrameDescription& frame, const gl::Surface& destination)
{
    const Scene& scene = *frame.presentation.contentScene();
    const gl::Surface surface = passes_->content.ensure(contentRenderSize(frame));
    // Opaque whatever the scene says: there is nothing behind the view that should show through.
    passes_->painter.paint(scene, surface,
                           {.background = scene.backgroundColor().withAlpha(1),
                            .showsPhysics = frame.debugOptions.showsPhysics,
                            .showsStatistics = frame.debugOptions.showsPerformanceStatistics});
    gl::flush();

    // The glitch corrupts the finished picture, tube and all, so that the tube's glow cannot carry it out of its
    // region.
    const auto* provider = dynamic_cast<const BoundedGameplayGlitchProviding*>(&scene);
    const auto glitch = provider ? provider->boundedGameplayGlitch() : std::nullopt;
    const gl::Surface target = glitch ? passes_->processed.ensure(destination.size) : destination;

    const gl::Texture& picture = passes_->content.texture();
    const ScenePresentationEffect& effect = frame.presentation.effect();
    if (effect.kind == ScenePresentationEffect::Kind::crt)
        passes_->crt.draw(picture, effect.configuration, target);
    else
        passes_->copy.draw(picture, scalingFilter(picture, target), target);

    if (glitch) {
        passes_->boundedGlitch.apply(*glitch, scene, passes_->processed);
        passes_->copy.draw(passes_->processed.texture(), gl::Filter::nearest, destination);
    }
}

void FrameCompositor::drawOverlays(const FrameDescription& frame, const gl::Surface& destination)
{
    forEachOverlay(frame, [&](const Scene& overlay, const PaintOptions& options) {
        passes_->painter.paint(overlay, destination, options);
    });
}

void FrameCompositor::drawHandoff(const FrameDescription& frame)
{
    drawPresentation(frame, passes_->handoffSource.ensure(surface_.size));

    const auto [drawableWidth, drawableHeight] = toFloats(surface_.size.width, surface_.size.height);
    const auto [viewWidth, viewHeight] = toFloats(frame.metrics.viewSize.width, frame.metrics.viewSize.height);
    const float phase = frame.handoff->phase == SceneHandoffPhase::losing ? 0 : 1;
    const gl::FullScreenPass& pass = passes_->handoff;
    surface_.bind();
    pass.use();
    pass.setTexture("source", 0, passes_->handoffSource.texture(), gl::Filter::nearest);
    pass.set("sizes", gl::Float4{drawableWidth, drawableHeight, viewWidth, viewHeight});
    pass.set("handoff", gl::Float4{phase, static_cast<float>(frame.handoff->progress), frame.handoff->frameIndex, 0});
    pass.draw();
}

}  // namespace vxm
