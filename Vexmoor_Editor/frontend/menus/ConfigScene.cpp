#include "Vexmoor_Editor/frontend/menus/ConfigScene.h"

namespace vxm {
namespace {

constexpr double margin = 24;

}  // namespace

ConfigScene::ConfigScene(std::shared_ptr<FeedbackPreferencesEditing> feedbackPreferences,
                         std::shared_ptr<RenderQualityPreferencesEditing> renderQualityPreferences,
                         std::shared_ptr<InterfaceSoundPlaying> soundPlayer, std::function<void()> onBack)
    : onBack_(std::move(onBack)),
      panel_(contentRoot().add<ConfigPanel>(
          std::move(feedbackPreferences), std::move(renderQualityPreferences), std::move(soundPlayer),
          [this] { setPresentationInputOwner(PresentationInputOwner::focus); }, [this] { goBack(); }))
{
}

void ConfigScene::update(double /*currentTime*/)
{
    if (!didReturn_)
        panel_->update();
}

void ConfigScene::updateHover(const std::optional<PresentationHoverSample>& sample)
{
    panel_->updateHover(didReturn_ ? std::nullopt : sample);
}

void ConfigScene::presentationActivityDidChange(bool isActive)
{
    CRTScene::presentationActivityDidChange(isActive);
    panel_->presentationActivityDidChange(isActive);
}

void ConfigScene::endPresentation()
{
    panel_->presentationActivityDidChange(false);
    CRTScene::endPresentation();
}

void ConfigScene::layoutContent()
{
    panel_->layout(layoutGeometry("Config"), margin, margin);
}

void ConfigScene::handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples)
{
    if (!didReturn_)
        panel_->handleDirectPointer(phase, samples);
}

void ConfigScene::handleKeyEvent(const std::optional<PresentationKeyEvent>& event)
{
    CRTScene::handleKeyEvent(event);
    panel_->handleKeyEvent(event);
}

void ConfigScene::goBack()
{
    if (!std::exchange(didReturn_, true))
        onBack_();
}

}  // namespace vxm
