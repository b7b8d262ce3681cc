#pragma once

#include "Vexmoor_Editor/presentation/contract/PresentationFeedback.h"
#include "Vexmoor_Editor/presentation/renderer/Drawable.h"
#include "Vexmoor_Editor/presentation/renderer/PresentedScenes.h"
#include "Vexmoor_Editor/presentation/renderer/RenderTelemetry.h"
#include "Vexmoor_Editor/resources/PreparedTerminalFont.h"

namespace vxm {

struct PreparedGameShaders;

/// What a renderer needs of the view that owns it.
class SceneRendererDelegate {
public:
    virtual ~SceneRendererDelegate() = default;

    /// Both are null until feedback is installed.
    virtual MenuMusicControlling* menuMusicController() const = 0;
    virtual PresentationFeedbackControlling* presentationFeedbackController() const = 0;
    virtual void showFramesPerSecond(int rate) = 0;
};

/// Presents one screen at a time: it advances its scenes, routes input to them, hands off to the next screen, and
/// describes each frame to a `Drawable`. Main thread only.
///
/// Scenes may call back into it. What would change the screen then waits for the start of the next frame.
class MetalSceneRenderer {
public:
    MetalSceneRenderer(SceneRendererDelegate& view, PresentationInputOwner inputOwner, const Clock& clock);
    ~MetalSceneRenderer();

    MetalSceneRenderer(const MetalSceneRenderer&) = delete;
    MetalSceneRenderer& operator=(const MetalSceneRenderer&) = delete;

    // What is shown.

    /// Requires that no presentation is changing.
    void present(ScenePresentationRequest request);
    /// Ends the presentation, and drops any request or hand-off.
    void detachFromView();
    /// True from a request that had to wait until its hand-off is over.
    bool isChangingPresentation() const { return pendingOperation_ || handoff_; }
    /// Null while nothing is shown.
    const ScenePresentation* activePresentation() const;

    // How it is shown. Metrics and quality take effect at the start of the next frame.

    void setPresentationActive(bool isActive);
    const std::optional<PresentationMetrics>& presentationMetrics() const { return metrics_; }
    void updatePresentationMetrics(const std::optional<PresentationMetrics>& metrics);
    const RenderQualityConfiguration& renderQualityConfiguration() const { return quality_; }
    void setPendingRenderQualityConfiguration(const RenderQualityConfiguration& quality) { pendingQuality_ = quality; }
    /// The font that is the active one whenever this renderer calls a scene or makes a presentation.
    void setTerminalFont(std::optional<PreparedTerminalFont> font) { terminalFont_ = std::move(font); }
    RendererDebugOptions& debugOptions() { return debugOptions_; }
    /// Has the next frame compile the game's shaders before it draws. Once only.
    void prewarmNodeShaders(const PreparedGameShaders& shaders);

    // Frames.

    /// One frame: applies what waited for it, advances the scenes by the clock, and draws them.
    void draw(Drawable& drawable);
    /// To be called once the last frame has been handed to the screen.
    void frameWasPresented(Drawable& drawable);
    /// Whether telemetry is waiting for that call, which can otherwise be left out.
    bool awaitsPresentation() const { return unpresentedFrame_.frameID().has_value(); }
    /// Makes the next frame last no time.
    void forgetWallTime() { lastWallTime_.reset(); }
    /// Takes effect with the next frame; null removes it.
    void setRenderTelemetryHandler(RenderTelemetryHandler handler) { telemetry_.setHandler(std::move(handler)); }
    /// The next draw attempt reports no interval.
    void forgetLastDrawTelemetryTime() { telemetry_.forgetLastDrawTime(); }

    // Input. None reaches a scene while the presentation changes or the view has no metrics.

    std::shared_ptr<Scene> currentPointerReceiver() const;
    std::shared_ptr<Scene> currentHoverReceiver() const;
    std::shared_ptr<Scene> currentScrollReceiver() const;
    bool acceptsKeyboardInput() const;
    void deliverPointer(PresentationPointerPhase phase, std::span<const PresentationPointerSample> samples);
    void deliverHover(const std::optional<PresentationHoverSample>& sample);
    void deliverScroll(const PresentationScrollSample& sample);
    void deliverKey(const std::optional<PresentationKeyEvent>& event);
    const PresentationInputSession& presentationInputSession() const { return *inputSession_; }

private:
    struct AcceptedPresentationRequest {
        std::uint64_t id;
        ScenePresentationRequest request;
    };

    /// Presents the request, or without one clears the screen.
    struct PendingOperation {
        std::optional<AcceptedPresentationRequest> accepted;
    };

    struct ActivePresentation {
        std::uint64_t id;
        PresentationSoundtrackIntent soundtrackIntent;
        PresentedScenes scenes;
        bool isPrepared = false;
        bool didSubmitFirstDrawableFrame = false;
        /// The scenes learnt of a pause or a resumption and have not been updated since.
        bool owesActivityUpdate = false;
        std::optional<GameplayMusicMix> lastGameplayMusicMix;
    };

    struct Handoff {
        AcceptedPresentationRequest acceptedRequest;
        SceneHandoffPhase phase = SceneHandoffPhase::losing;
        double elapsed = 0;
        bool boundaryFrameSubmitted = false;
    };

    /// Marks a stretch in which scenes are being called.
    class [[nodiscard]] FrameGuard {
    public:
        explicit FrameGuard(MetalSceneRenderer& renderer);
        ~FrameGuard() { --depth_; }

    private:
        int& depth_;
        std::optional<TerminalFontScope> fontScope_;
    };

    bool isPrepared() const { return active_ && active_->isPrepared; }
    const PresentedScenes* scenesAcceptingInput() const;
    void releaseHover();

    void processPendingOperation();
    void applyPendingPresentationMetrics();
    void applyPendingRenderQualityConfiguration();
    void activate(AcceptedPresentationRequest accepted);
    void makeActive(const AcceptedPresentationRequest& accepted);
    void attach(ActivePresentation& presentation);
    void detachActive();
    void clearPresentation();
    void releaseRenderTargets() { ++renderTargetGeneration_; }

    bool advanceHandoff(const FrameTelemetry& frame);
    void updateScenes(double elapsed, bool didFinishHandoff, const FrameTelemetry& frame);
    void updatePresentation(double elapsed, const FrameTelemetry& frame);
    void updateGameplayRasterScale();
    void updateGameplaySoundtrack();
    void submit(Drawable& drawable, const FrameTelemetry& frame);
    void completeSubmittedFrame(std::optional<double> gpuDuration);

    SceneRendererDelegate& view_;
    const Clock& clock_;
    int callDepth_ = 0;

    std::optional<ActivePresentation> active_;
    std::optional<PendingOperation> pendingOperation_;
    std::optional<Handoff> handoff_;
    std::uint64_t lastPresentationID_ = 0;
    bool isActive_ = true;

    std::optional<PresentationMetrics> metrics_;
    std::optional<PresentationMetrics> appliedMetrics_;
    RenderQualityConfiguration quality_;
    std::optional<RenderQualityConfiguration> pendingQuality_;
    std::optional<PreparedTerminalFont> terminalFont_;
    RendererDebugOptions debugOptions_;
    std::uint64_t renderTargetGeneration_ = 0;
    bool wasPrewarmed_ = false;
    std::shared_ptr<Scene> prewarmScene_;

    SimulationTimes simulationTimes_;
    std::optional<double> lastWallTime_;
    FrameRateCounter frameRate_;
    RenderTelemetry telemetry_;
    FrameTelemetry uncompletedFrame_;
    FrameTelemetry unpresentedFrame_;

    std::shared_ptr<PresentationInputSession> inputSession_;
    std::weak_ptr<PresentationHoverReceiving> activeHoverReceiver_;
};

}  // namespace vxm
