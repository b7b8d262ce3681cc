#include "Vexmoor_Editor/presentation/renderer/SceneHost.h"

#include "Platform/base/Fatal.h"

#include <utility>

namespace vxm {
namespace {

std::optional<PresentationMetrics> makePresentationMetrics(const ViewGeometry& geometry)
{
    const auto& [viewSize, drawableSize, insets, isPresentable] = geometry;
    require(viewSize.isFinite() && drawableSize.isFinite(), "MetalSceneView received nonfinite presentation geometry");
    if (drawableSize.isEmpty() || insets.left + insets.right >= viewSize.width ||
        insets.top + insets.bottom >= viewSize.height) {
        return std::nullopt;
    }
    return PresentationMetrics(viewSize, drawableSize, insets);
}

}  // namespace

SceneHost::SceneHost(const Clock& clock)
    : renderer_(*this, PresentationInputOwner::focus, clock), input_(renderer_, [this] { resumeMenuMusicIfBlocked(); })
{
}

void SceneHost::present(ScenePresentationRequest request)
{
    releaseActivePointers();
    releasePressedKeys();
    renderer_.present(std::move(request));
}

void SceneHost::teardownPresentation()
{
    releaseActivePointers();
    releasePressedKeys();
    renderer_.detachFromView();
    if (auto* feedback = presentationFeedbackController())
        feedback->endPresentation();
    if (auto* music = menuMusicController())
        music->resetPresentationState();
}

void SceneHost::draw(Drawable& drawable)
{
    if (isPaused())
        renderer_.forgetWallTime();
    renderer_.draw(drawable);
}

void SceneHost::setPresentationGeometryProfile(std::optional<PresentationGeometryProfile> profile)
{
    if (profile == profile_)
        return;
    profile_ = std::move(profile);
    admission_.reset();
    if (profile_)
        applyPresentationMetrics(std::nullopt);
    refreshPresentationGeometry(geometry_);
}

void SceneHost::refreshPresentationGeometry(const ViewGeometry& geometry)
{
    if (geometry.viewSize != geometry_.viewSize)
        releaseActivePointers();
    geometry_ = geometry;
    input_.setViewSize(geometry.viewSize);

    const auto metrics = geometry.isPresentable ? makePresentationMetrics(geometry) : std::nullopt;
    if (!geometry.isPresentable || !profile_) {
        admission_.reset();
        applyPresentationMetrics(metrics);
    } else if (metrics) {
        admission_ = profile_->admit(*metrics);
        if (std::holds_alternative<PresentationGeometrySnapshot>(*admission_))
            applyPresentationMetrics(metrics);
    }
}

void SceneHost::applyPresentationMetrics(const std::optional<PresentationMetrics>& metrics)
{
    if (metrics == renderer_.presentationMetrics())
        return;
    releaseActivePointers();
    if (!metrics)
        releasePressedKeys();  // their releases could not be delivered any more
    else if (const auto preferences = renderQualityPreferences_.lock())
        preferences->updateDisplayScale(GameplayPixelGrid(metrics->drawableSize).scale);
    renderer_.updatePresentationMetrics(metrics);
}

void SceneHost::setPauseReason(PresentationPauseReason reason, bool isInForce)
{
    const bool wasPaused = isPaused();
    if (isInForce)
        pauseReasons_.insert(reason);
    else
        pauseReasons_.erase(reason);
    if (isPaused() == wasPaused)
        return;

    const bool isActive = wasPaused;
    if (!isActive) {
        input_.abandonPress();
        releasePressedKeys();
    }
    renderer_.setPresentationActive(isActive);
    if (auto* feedback = presentationFeedbackController())
        feedback->setActive(isActive);
    if (auto* music = menuMusicController())
        music->setActive(isActive);
    pausedChanged.notify(!isActive);
}

void SceneHost::installRenderQualityPreferences(
    const std::shared_ptr<InMemoryRenderQualityPreferencesController>& preferences)
{
    require(renderQualityPreferences_.expired(), "Render quality preferences were installed more than once");
    preferences->setChangeHandler([weakHost = weak_from_this()](const RenderQualityConfiguration& quality) {
        if (const auto host = weakHost.lock())
            host->renderer_.setPendingRenderQualityConfiguration(quality);
    });
    renderQualityPreferences_ = preferences;
    if (const auto& metrics = renderer_.presentationMetrics())
        preferences->updateDisplayScale(GameplayPixelGrid(metrics->drawableSize).scale);
    renderer_.setPendingRenderQualityConfiguration(preferences->current());
}

void SceneHost::removeRenderQualityPreferences()
{
    if (const auto preferences = std::exchange(renderQualityPreferences_, {}).lock())
        preferences->removeChangeHandler();
}

void SceneHost::installPresentationFeedback(const PresentationFeedbackFactory& makeFeedback,
                                            const PreparedGameShaders& shaders,
                                            const std::shared_ptr<FeedbackPreferencesProviding>& preferences)
{
    require(!menuMusicController() && !presentationFeedbackController(),
            "Presentation feedback was installed more than once");
    renderer_.prewarmNodeShaders(shaders);
    feedback_ = makeFeedback(!isPaused(), preferences->current());
    preferences->setChangeHandler([weakHost = weak_from_this()](const FeedbackPreferences& changed) {
        if (const auto host = weakHost.lock())
            host->applyFeedbackPreferences(changed);
    });
    feedbackPreferences_ = preferences;
}

void SceneHost::applyFeedbackPreferences(const FeedbackPreferences& preferences)
{
    if (feedback_.setVolumeLevels)
        feedback_.setVolumeLevels(preferences.music, preferences.sfx);
    if (auto* feedback = presentationFeedbackController())
        feedback->setHapticsEnabled(preferences.hapticsEnabled);
}

void SceneHost::removePresentationFeedback()
{
    if (const auto preferences = std::exchange(feedbackPreferences_, {}).lock())
        preferences->removeChangeHandler();
    if (auto* music = menuMusicController())
        music->stop();
    if (auto* feedback = presentationFeedbackController())
        feedback->endPresentation();
    feedback_ = {};
}

void SceneHost::resumeMenuMusicIfBlocked()
{
    if (auto* music = menuMusicController())
        music->resumeIfBlocked();
}

MenuMusicControlling* SceneHost::menuMusicController() const
{
    return feedback_.menuMusicController.get();
}

PresentationFeedbackControlling* SceneHost::presentationFeedbackController() const
{
    return feedback_.presentationFeedbackController.get();
}

void SceneHost::showFramesPerSecond(int rate)
{
    if (renderer_.debugOptions().showsPerformanceStatistics)
        framesPerSecondChanged.notify(rate);
}

}  // namespace vxm
