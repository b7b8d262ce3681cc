#include "Vexmoor_Editor/presentation/renderer/MetalSceneRenderer.h"

#include "Platform/base/Clock.h"
#include "Platform/base/Fatal.h"
#include "Platform/input/HeldControls.h"
#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"
#include "Vexmoor_Editor/presentation/renderer/PrewarmScene.h"

#include <utility>

namespace vxm {

MetalSceneRenderer::MetalSceneRenderer(SceneRendererDelegate& view, PresentationInputOwner inputOwner,
                                       const Clock& clock)
    : view_(view), clock_(clock), inputSession_(std::make_shared<PresentationInputSession>(inputOwner))
{
    simulationTimes_.content = clock.now();
    simulationTimes_.overlay = simulationTimes_.content;
    inputSession_->ownerDidChange = [this](PresentationInputOwner owner) {
        const FrameGuard guard(*this);
        if (isPrepared())
            active_->scenes.inputOwnerDidChange(owner);
    };
}

MetalSceneRenderer::~MetalSceneRenderer()
{
    inputSession_->ownerDidChange = nullptr;  // a scene may keep the session
}

MetalSceneRenderer::FrameGuard::FrameGuard(MetalSceneRenderer& renderer) : depth_(++renderer.callDepth_)
{
    if (renderer.terminalFont_)
        fontScope_.emplace(*renderer.terminalFont_);
}

// What is shown

void MetalSceneRenderer::present(ScenePresentationRequest request)
{
    require(!isChangingPresentation(), "More than one scene presentation operation was requested before the renderer "
                                       "completed the pending operation");
    releaseHover();
    AcceptedPresentationRequest accepted{++lastPresentationID_, std::move(request)};
    if (auto* music = view_.menuMusicController())
        music->acceptPresentation(accepted.id, accepted.request.soundtrackIntent);

    if (active_ || callDepth_ > 0) {
        pendingOperation_ = PendingOperation{std::move(accepted)};
        return;
    }
    const FrameGuard guard(*this);
    applyPendingPresentationMetrics();
    activate(std::move(accepted));
}

void MetalSceneRenderer::detachFromView()
{
    releaseHover();
    if (callDepth_ > 0) {
        pendingOperation_ = PendingOperation{};
        return;
    }
    const FrameGuard guard(*this);
    clearPresentation();
    applyPendingPresentationMetrics();
}

const ScenePresentation* MetalSceneRenderer::activePresentation() const
{
    return active_ ? &active_->scenes.presentation() : nullptr;
}

void MetalSceneRenderer::processPendingOperation()
{
    auto operation = std::exchange(pendingOperation_, std::nullopt);
    if (!operation)
        return;
    if (operation->accepted)
        activate(std::move(*operation->accepted));
    else
        clearPresentation();
}

void MetalSceneRenderer::activate(AcceptedPresentationRequest accepted)
{
    if (active_)
        handoff_ = Handoff{std::move(accepted)};
    else
        makeActive(accepted);
    forgetWallTime();
}

void MetalSceneRenderer::makeActive(const AcceptedPresentationRequest& accepted)
{
    const ScenePresentationRequest& request = accepted.request;
    active_ = ActivePresentation{accepted.id, request.soundtrackIntent, PresentedScenes(request.makePresentation())};
    if (appliedMetrics_)
        attach(*active_);
}

void MetalSceneRenderer::attach(ActivePresentation& presentation)
{
    presentation.scenes.begin(inputSession_, *appliedMetrics_, isActive_);
    presentation.isPrepared = true;
    if (auto* feedback = view_.presentationFeedbackController())
        feedback->beginPresentation();
    if (auto* music = view_.menuMusicController())
        music->commitPresentation(presentation.id, presentation.soundtrackIntent);
}

void MetalSceneRenderer::detachActive()
{
    releaseHover();
    if (isPrepared()) {
        active_->scenes.end();
        active_->isPrepared = false;
        releaseRenderTargets();
    }
    active_.reset();
}

void MetalSceneRenderer::clearPresentation()
{
    handoff_.reset();
    detachActive();
    pendingOperation_.reset();
    forgetWallTime();
}

// How it is shown

void MetalSceneRenderer::setPresentationActive(bool isActive)
{
    if (isActive == isActive_)
        return;
    const FrameGuard guard(*this);
    if (!isActive)
        releaseHover();
    isActive_ = isActive;
    forgetWallTime();
    if (isPrepared()) {
        active_->scenes.activityDidChange(isActive);
        active_->owesActivityUpdate = true;
    }
}

void MetalSceneRenderer::updatePresentationMetrics(const std::optional<PresentationMetrics>& metrics)
{
    if (metrics == metrics_)
        return;
    releaseHover();
    metrics_ = metrics;
}

void MetalSceneRenderer::applyPendingPresentationMetrics()
{
    if (metrics_ == appliedMetrics_)
        return;
    appliedMetrics_ = metrics_;
    forgetWallTime();
    releaseRenderTargets();
    if (!appliedMetrics_ || !active_)
        return;
    if (active_->isPrepared)
        active_->scenes.updateMetrics(*appliedMetrics_);
    else
        attach(*active_);
}

void MetalSceneRenderer::applyPendingRenderQualityConfiguration()
{
    RenderQualityConfiguration quality = std::exchange(pendingQuality_, std::nullopt).value_or(quality_);
    // Preferences follow the display scale, but the view can be resized after it has let go of them.
    if (appliedMetrics_ &&
        GameplayPixelGrid(appliedMetrics_->drawableSize).scale % quality.geometryResolution.divisor != 0)
        quality.geometryResolution = {};
    if (quality == quality_)
        return;
    quality_ = quality;
    releaseRenderTargets();
}

void MetalSceneRenderer::prewarmNodeShaders(const PreparedGameShaders& shaders)
{
    require(!std::exchange(wasPrewarmed_, true), "MetalSceneRenderer shaders were prewarmed more than once");
    prewarmScene_ = makePrewarmScene(shaders);
}

// Frames

void MetalSceneRenderer::draw(Drawable& drawable)
{
    const FrameGuard guard(*this);
    FrameTelemetry frame = telemetry_.beginFrame(clock_);
    frame.measureWait([&] { completeSubmittedFrame(drawable.finish()); });
    if (const auto scene = std::exchange(prewarmScene_, nullptr))
        drawable.prewarm(*scene);

    processPendingOperation();
    applyPendingPresentationMetrics();
    applyPendingRenderQualityConfiguration();
    if (!appliedMetrics_ || !isPrepared())
        return;
    if (!drawable.fits(*appliedMetrics_)) {
        forgetWallTime();
        frame.send(MetalSceneRenderTelemetryEvent::MissingDrawable{});
        return;
    }

    const bool didFinishHandoff = advanceHandoff(frame);
    const double now = clock_.now();
    const double elapsed = std::max(now - std::exchange(lastWallTime_, now).value_or(now), 0.0);
    updateScenes(elapsed, didFinishHandoff, frame);
    InputFrame::finish();
    submit(drawable, frame);
    if (const auto rate = frameRate_.countFrame(now))
        view_.showFramesPerSecond(*rate);
}

void MetalSceneRenderer::frameWasPresented(Drawable& drawable)
{
    const FrameTelemetry frame = std::exchange(unpresentedFrame_, {});
    if (!frame.frameID())
        return;
    completeSubmittedFrame(drawable.finish());
    frame.didPresent();
}

/// Crosses the boundary that the previous frame reached. Returns whether that ended the hand-off.
bool MetalSceneRenderer::advanceHandoff(const FrameTelemetry& frame)
{
    if (!handoff_ || !handoff_->boundaryFrameSubmitted)
        return false;
    if (handoff_->phase == SceneHandoffPhase::acquiring) {
        handoff_.reset();
        return true;
    }
    detachActive();
    makeActive(handoff_->acceptedRequest);
    updatePresentation(0, frame);
    handoff_->phase = SceneHandoffPhase::acquiring;
    handoff_->elapsed = 0;
    handoff_->boundaryFrameSubmitted = false;
    forgetWallTime();
    return false;
}

void MetalSceneRenderer::updateScenes(double elapsed, bool didFinishHandoff, const FrameTelemetry& frame)
{
    if (handoff_) {
        // Only preparation, which reads no controls: a menu that polls the keyboard in its update would act on a key
        // pressed as the window came back, and ask for a presentation while this one changes. What a change of
        // activity owes the new scenes waits for the end of the hand-off; the old ones go at its boundary.
        handoff_->elapsed += elapsed;
        updateGameplayRasterScale();
        active_->scenes.prepare(simulationTimes_);
        return;
    }
    const bool owesUpdate = std::exchange(active_->owesActivityUpdate, false);
    if (didFinishHandoff && elapsed == 0) {
        updateGameplayRasterScale();
        if (owesUpdate || active_->scenes.requiresRendererPreparation())
            updatePresentation(0, frame);
    } else {
        updatePresentation(elapsed, frame);
    }
}

void MetalSceneRenderer::updatePresentation(double elapsed, const FrameTelemetry& frame)
{
    updateGameplayRasterScale();
    active_->scenes.update(elapsed, simulationTimes_, frame.frameID());
    updateGameplaySoundtrack();
}

void MetalSceneRenderer::updateGameplayRasterScale()
{
    auto* receiver = active_->scenes.content<GameplayRasterScaleReceiving>();
    if (!receiver || activePresentation()->effect() != ScenePresentationEffect::gameplay())
        return;
    const GameplayPixelGrid grid(appliedMetrics_->drawableSize);
    const double scale = quality_.geometryResolution.rasterScale(grid.scale);
    receiver->setRasterScale({scale, scale});
}

void MetalSceneRenderer::updateGameplaySoundtrack()
{
    if (active_->soundtrackIntent.kind != PresentationSoundtrackIntent::Kind::gameplayMusic)
        return;
    const auto* provider = active_->scenes.content<GameplayMusicMixProviding>();
    require(provider != nullptr, "Gameplay soundtrack presentation requires a gameplay music mix provider");
    const GameplayMusicMix mix = provider->gameplayMusicMix();
    if (std::exchange(active_->lastGameplayMusicMix, mix) == mix)
        return;
    if (auto* music = view_.menuMusicController())
        music->updateGameplayMix(mix, active_->id);
}

void MetalSceneRenderer::submit(Drawable& drawable, const FrameTelemetry& frame)
{
    std::optional<SceneHandoffProgress> handoff;
    if (handoff_) {
        handoff = handoffProgress(handoff_->phase, handoff_->elapsed);
        handoff_->boundaryFrameSubmitted = handoff->progress == 1;
    }
    drawable.draw({*activePresentation(), *appliedMetrics_, quality_, debugOptions_, handoff, renderTargetGeneration_,
                   frame.frameID().has_value()});
    frame.didSubmit();
    uncompletedFrame_ = frame;
    // A frame that was drawn over before it reached the screen is reported as never presented.
    std::exchange(unpresentedFrame_, frame).send(MetalSceneRenderTelemetryEvent::DrawablePresentation{0, false});

    const bool isFirstFrame = !std::exchange(active_->didSubmitFirstDrawableFrame, true);
    if (auto* music = view_.menuMusicController(); music && isFirstFrame)
        music->presentationDidRenderFrame(active_->id, active_->soundtrackIntent);
}

void MetalSceneRenderer::completeSubmittedFrame(std::optional<double> gpuDuration)
{
    std::exchange(uncompletedFrame_, {}).send(MetalSceneRenderTelemetryEvent::CompletedFrame{{}, gpuDuration});
}

// Input

const PresentedScenes* MetalSceneRenderer::scenesAcceptingInput() const
{
    return !isChangingPresentation() && metrics_ && isPrepared() ? &active_->scenes : nullptr;
}

std::shared_ptr<Scene> MetalSceneRenderer::currentPointerReceiver() const
{
    const PresentedScenes* scenes = scenesAcceptingInput();
    return scenes ? scenes->receiver<PresentationPointerReceiving>() : nullptr;
}

std::shared_ptr<Scene> MetalSceneRenderer::currentHoverReceiver() const
{
    const PresentedScenes* scenes = scenesAcceptingInput();
    return scenes && isActive_ ? scenes->receiver<PresentationHoverReceiving>() : nullptr;
}

std::shared_ptr<Scene> MetalSceneRenderer::currentScrollReceiver() const
{
    const PresentedScenes* scenes = scenesAcceptingInput();
    return scenes ? scenes->receiver<PresentationScrollReceiving>() : nullptr;
}

bool MetalSceneRenderer::acceptsKeyboardInput() const
{
    const PresentedScenes* scenes = scenesAcceptingInput();
    return scenes && scenes->keyboardReceiver();
}

void MetalSceneRenderer::deliverPointer(PresentationPointerPhase phase,
                                        std::span<const PresentationPointerSample> samples)
{
    const auto receiver = std::dynamic_pointer_cast<PresentationPointerReceiving>(currentPointerReceiver());
    if (!receiver)
        return;
    const FrameGuard guard(*this);
    if (phase == PresentationPointerPhase::began) {
        const bool isTouch =
            std::ranges::count(samples, PresentationPointerKind::direct, &PresentationPointerSample::kind) > 0;
        inputSession_->setOwner(isTouch ? PresentationInputOwner::touch : PresentationInputOwner::pointer);
    }
    receiver->receivePointer(phase, samples);
}

void MetalSceneRenderer::deliverHover(const std::optional<PresentationHoverSample>& sample)
{
    const auto receiver = std::dynamic_pointer_cast<PresentationHoverReceiving>(currentHoverReceiver());
    if (!sample || !receiver) {
        releaseHover();
        return;
    }
    const FrameGuard guard(*this);
    inputSession_->setOwner(PresentationInputOwner::pointer);
    if (activeHoverReceiver_.lock() != receiver) {
        releaseHover();
        activeHoverReceiver_ = receiver;
    }
    receiver->updateHover(sample);
}

void MetalSceneRenderer::deliverScroll(const PresentationScrollSample& sample)
{
    const auto receiver = std::dynamic_pointer_cast<PresentationScrollReceiving>(currentScrollReceiver());
    if (!receiver)
        return;
    const FrameGuard guard(*this);
    inputSession_->setOwner(PresentationInputOwner::pointer);
    receiver->handleScroll(sample);
}

void MetalSceneRenderer::deliverKey(const std::optional<PresentationKeyEvent>& event)
{
    if (!acceptsKeyboardInput())
        return;
    const FrameGuard guard(*this);
    active_->scenes.keyboardReceiver()->receiveKey(event);
}

void MetalSceneRenderer::releaseHover()
{
    const FrameGuard guard(*this);
    if (const auto receiver = std::exchange(activeHoverReceiver_, {}).lock())
        receiver->updateHover(std::nullopt);
}

}  // namespace vxm
