#include "Vexmoor_Editor/presentation/crt/CRTScene.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Vexmoor_Editor/presentation/crt/CRTGeometry.h"
#include "Vexmoor_Editor/presentation/crt/CRTInputResponder.h"

#include <utility>

namespace vxm {

CRTScene::CRTScene() : contentRoot_(add())
{
    setScaleMode(ScaleMode::aspectFill);
    setAnchorPoint({0.5, 0.5});
}

PresentationInputOwner CRTScene::presentationInputOwner() const
{
    return inputSession_ ? inputSession_->owner() : standaloneInputOwner_;
}

bool CRTScene::setPresentationInputOwner(PresentationInputOwner owner)
{
    if (inputSession_)
        return inputSession_->setOwner(owner);
    if (std::exchange(standaloneInputOwner_, owner) == owner)
        return false;
    inputOwnerDidChange(owner);
    return true;
}

ScenePresentation CRTScene::scenePresentation()
{
    using enum ScenePresentationRasterization;
    return {std::static_pointer_cast<Scene>(shared_from_this()),
            ScenePresentationEffect::crt(crtPostProcessConfiguration()),
            usesReferenceRasterization() ? reference : native};
}

void CRTScene::beginPresentation(const PresentationMetrics& metrics)
{
    require(!isPresented(), "CRT scene was presented more than once without ending its prior presentation");
    applyPresentationMetrics(metrics);
}

void CRTScene::updatePresentationMetrics(const PresentationMetrics& metrics)
{
    require(isPresented(), "CRT scene received presentation metrics before it was presented");
    applyPresentationMetrics(metrics);
}

void CRTScene::endPresentation()
{
    require(isPresented(), "CRT scene ended a presentation that was not active");
    releaseInput();
    presentationMetrics_.reset();
}

void CRTScene::presentationActivityDidChange(bool isActive)
{
    if (!isActive)
        releaseInput();
}

void CRTScene::receivePointer(PresentationPointerPhase phase, PointerSamples samples)
{
    handleDirectPointer(phase, samples);
}

void CRTScene::receiveKey(const std::optional<PresentationKeyEvent>& event)
{
    handleKeyEvent(event);
}

void CRTScene::attachPresentationInputSession(std::shared_ptr<PresentationInputSession> session)
{
    inputSession_ = std::move(session);
    inputOwnerDidChange(presentationInputOwner());
}

void CRTScene::presentationInputOwnerDidChange(PresentationInputOwner owner)
{
    inputOwnerDidChange(owner);
}

CRTPostProcessConfiguration CRTScene::crtPostProcessConfiguration() const
{
    return {.glowIntensity = 0.05F, .scanlineDepth = 0.14F, .vignetteIntensity = 1.2F};
}

void CRTScene::inputOwnerDidChange(PresentationInputOwner owner)
{
    propagateInputOwner(owner, *contentRoot_);
}

void CRTScene::handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples)
{
    for (const PresentationPointerSample& sample : samples) {
        if (sample.kind != PresentationPointerKind::direct)
            continue;
        if (phase == PresentationPointerPhase::began) {
            activeDirectPointers_.insert(sample.id);
            pointerTapped_ = true;
        } else if (phase != PresentationPointerPhase::moved) {
            activeDirectPointers_.erase(sample.id);
        }
    }
}

void CRTScene::handleKeyEvent(const std::optional<PresentationKeyEvent>& event)
{
    pressedKeys_.receive(event);
}

PresentationSceneGeometry CRTScene::layoutGeometry(std::string_view screenName) const
{
    if (!presentationMetrics_)
        fatal(fmt::format("{} layout requires presentation metrics", screenName));
    return {*this, *presentationMetrics_};
}

Rect CRTScene::insetSafeArea(const PresentationSceneGeometry& geometry, double margin,
                             std::string_view screenName) const
{
    const Rect area = geometry.safeRect.inset(margin, margin);
    if (area.isEmpty()) {
        const std::string insets = presentationMetrics_ ? describe(presentationMetrics_->safeAreaInsets) : "none";
        fatal(fmt::format("{} safe area leaves no layout space for scene size {} and insets {}", screenName,
                          text::describe(size()), insets));
    }
    return area;
}

bool CRTScene::isFirePressed() const
{
    return heldMenuInput(pressedKeys_).select || !activeDirectPointers_.empty();
}

bool CRTScene::pollConfirm()
{
    if (std::exchange(pointerTapped_, false))
        return true;
    const bool isHeld = isFirePressed();
    fireArmed_ = fireArmed_ || !isHeld;
    return isHeld && fireArmed_;
}

void CRTScene::didChangeSize(Size /*oldSize*/)
{
    if (isPresented())
        layoutContent();
}

void CRTScene::applyPresentationMetrics(const PresentationMetrics& metrics)
{
    if (metrics.viewSize.isEmpty())
        fatal("CRT scene received invalid presentation size " + text::describe(metrics.viewSize));
    presentationMetrics_ = metrics;

    const Size target =
        usesReferenceRasterization() ? referenceResolution(metrics.viewSize, referenceMultiplier) : metrics.viewSize;
    if (target == size())
        layoutContent();
    else
        setSize(target);
}

void CRTScene::releaseInput()
{
    releasePointerCaptures(*contentRoot_);
    fireArmed_ = false;
    pointerTapped_ = false;
    activeDirectPointers_.clear();
    pressedKeys_.clear();
}

FrameTimer::Step FrameTimer::advance(double currentTime)
{
    const double elapsed = currentTime - std::exchange(lastTime_, currentTime).value_or(currentTime);
    return elapsed > 0 ? Step{elapsed, std::min(elapsed, CRTScene::maximumAnimationStep)} : Step{};
}

}  // namespace vxm
