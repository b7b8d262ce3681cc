#pragma once

#include "Vexmoor_Editor/presentation/crt/CRTScene.h"
#include "Vexmoor_Editor/presentation/crt/ConfigPanel.h"

namespace vxm {

/// The front end's settings screen: one settings panel, which it leaves at most once.
class ConfigScene final : public CRTScene, public PresentationHoverReceiving {
public:
    ConfigScene(std::shared_ptr<FeedbackPreferencesEditing> feedbackPreferences,
                std::shared_ptr<RenderQualityPreferencesEditing> renderQualityPreferences,
                std::shared_ptr<InterfaceSoundPlaying> soundPlayer, std::function<void()> onBack);

    void update(double currentTime) override;
    void updateHover(const std::optional<PresentationHoverSample>& sample) override;
    void presentationActivityDidChange(bool isActive) override;
    void endPresentation() override;

private:
    void layoutContent() override;
    void handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples) override;
    void handleKeyEvent(const std::optional<PresentationKeyEvent>& event) override;
    void goBack();

    std::function<void()> onBack_;
    std::shared_ptr<ConfigPanel> panel_;
    bool didReturn_ = false;
};

}  // namespace vxm
