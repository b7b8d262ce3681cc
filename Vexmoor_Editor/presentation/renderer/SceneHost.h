#pragma once

#include "Platform/base/Signal.h"
#include "Vexmoor_Editor/presentation/contract/RenderQualityPreferences.h"
#include "Vexmoor_Editor/presentation/renderer/MetalSceneRenderer.h"
#include "Vexmoor_Editor/presentation/renderer/SceneInput.h"

#include <set>

namespace vxm {

/// What a view measures of itself.
struct ViewGeometry {
    Size viewSize;
    Size drawableSize;
    PresentationInsets safeAreaInsets;
    /// Shown, in a window that is neither hidden nor minimised.
    bool isPresentable = true;
};

/// A scene view without its widget: the renderer, its input, and the rules of geometry, pausing and feedback.
///
/// Make it with `std::make_shared`, and hold it while calling it: a scene may let go of the view from inside a call.
class SceneHost final : public ScenePresenting,
                        public std::enable_shared_from_this<SceneHost>,
                        private SceneRendererDelegate {
public:
    explicit SceneHost(const Clock& clock);

    MetalSceneRenderer& sceneRenderer() { return renderer_; }
    SceneInput& input() { return input_; }

    void present(ScenePresentationRequest request) override;
    bool isChangingPresentation() const override { return renderer_.isChangingPresentation(); }
    void releaseActivePointers() override { input_.releaseActivePointers(); }
    void releasePressedKeys() override { input_.releasePressedKeys(); }
    /// Ends input, the presentation and its sounds. Another presentation can follow.
    void teardownPresentation();

    /// One frame. While paused it lasts no time.
    void draw(Drawable& drawable);

    // Geometry. The renderer gets the metrics that the profile admits, and keeps its own while they are rejected.

    void setPresentationGeometryProfile(std::optional<PresentationGeometryProfile> profile);
    void refreshPresentationGeometry(const ViewGeometry& geometry);
    const std::optional<PresentationGeometryAdmission>& presentationGeometryAdmission() const { return admission_; }

    // Pausing.

    void setPauseReason(PresentationPauseReason reason, bool isInForce);
    bool isPaused() const { return !pauseReasons_.empty(); }
    Signal<bool> pausedChanged;

    // Preferences and feedback, each installed once. The preferences are held weakly.

    void installRenderQualityPreferences(
        const std::shared_ptr<InMemoryRenderQualityPreferencesController>& preferences);
    void removeRenderQualityPreferences();
    /// Also has the shaders prewarmed.
    void installPresentationFeedback(const PresentationFeedbackFactory& makeFeedback,
                                     const PreparedGameShaders& shaders,
                                     const std::shared_ptr<FeedbackPreferencesProviding>& preferences);
    void removePresentationFeedback();
    /// What scenes play their sounds with; null until feedback is installed.
    std::shared_ptr<PresentationSoundPlaying> soundPlayer() const { return feedback_.presentationFeedbackController; }
    void resumeMenuMusicIfBlocked();

    /// Reports the measured rate twice a second while the performance display is on.
    Signal<int> framesPerSecondChanged;

private:
    MenuMusicControlling* menuMusicController() const override;
    PresentationFeedbackControlling* presentationFeedbackController() const override;
    void showFramesPerSecond(int rate) override;

    void applyPresentationMetrics(const std::optional<PresentationMetrics>& metrics);
    void applyFeedbackPreferences(const FeedbackPreferences& preferences);

    PresentationFeedback feedback_;
    std::weak_ptr<FeedbackPreferencesProviding> feedbackPreferences_;
    std::weak_ptr<RenderQualityPreferencesProviding> renderQualityPreferences_;
    MetalSceneRenderer renderer_;
    SceneInput input_;
    std::set<PresentationPauseReason> pauseReasons_;
    ViewGeometry geometry_{.isPresentable = false};
    std::optional<PresentationGeometryProfile> profile_;
    std::optional<PresentationGeometryAdmission> admission_;
};

}  // namespace vxm
