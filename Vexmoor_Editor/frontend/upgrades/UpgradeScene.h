#pragma once

#include "Vexmoor_Editor/frontend/previews/UpgradePreviewPresenter.h"
#include "Vexmoor_Editor/frontend/upgrades/UpgradeScreen.h"
#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"
#include "Vexmoor_Editor/presentation/contract/SoundPlaying.h"
#include "Vexmoor_Editor/presentation/crt/CRTScene.h"

#include <functional>

namespace vxm {

/// The shop between two levels. It buys nothing: the player plans purchases here, and `onFinished` receives the plan.
class UpgradeScene : public CRTScene,
                     public PresentationHoverReceiving,
                     public PresentationScrollReceiving,
                     public PresentationActiveTimeReceiving,
                     public BoundedGameplayGlitchProviding {
public:
    /// `baseline` is the tank without upgrades. `onFinished` is called once.
    UpgradeScene(UpgradeSet ownedUpgrades, Int upgradePoints, const KestrixRuntimeConfiguration& baseline,
                 PreparedUpgradePreviewAssets previewAssets, std::shared_ptr<InterfaceSoundPlaying> soundPlayer,
                 std::function<void(const UpgradeSet&)> onFinished, UpgradePlatform platform = UpgradePlatform::mac);

    const UpgradeScreen& screen() const { return *screen_; }

    void update(double currentTime) override;
    void endPresentation() override;
    void presentationActivityDidChange(bool isActive) override;
    void updateHover(const std::optional<PresentationHoverSample>& sample) override;
    void handleScroll(const PresentationScrollSample& sample) override;
    void receiveActiveElapsedTime(double elapsed) override;
    std::optional<BoundedGameplayGlitch> boundedGameplayGlitch() const override;

private:
    enum class FocusDirection { up, down, left, right };
    enum class Revealing { no, yes };

    /// A press that began in the list, and may come to scroll it.
    struct PointerDrag {
        PresentationPointerSample start;
        double startingOffset = 0;
        bool isScrolling = false;
    };

    void layoutContent() override;
    void inputOwnerDidChange(PresentationInputOwner owner) override;
    void handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples) override;

    void moveFocus(FocusDirection direction);
    UpgradeFocus neighbour(FocusDirection direction) const;
    void setFocus(const UpgradeFocus& focus);
    void normalizeFocus();
    void activateFocus();

    void handle(const UpgradeCommand& command);
    void perform(const UpgradeCommand::Select& select);
    void perform(const UpgradeCommand::Add& add);
    void perform(const UpgradeCommand::Undo& undo);
    void perform(const UpgradeCommand::Finish& finish);
    void changeDraft(UpgradeDraft draft, UpgradeButton button, InterfaceSound sound);

    std::optional<UpgradeCommand> commandAt(Point sceneLocation) const;
    bool isOverList(Point sceneLocation) const;
    bool isTrackingPointer() const { return pointer_.isPressing() || pointerDrag_.has_value(); }
    void handlePointerBegan(PointerSamples samples);
    void followDrag(PresentationPointerPhase phase, PointerSamples samples);
    void cancelPointerInteraction();
    void scrollTo(double offset);

    UpgradePreviewRequest previewRequest() const;
    UpgradeRenderState renderState(const UpgradePreviewRequest& request, PresentationInputOwner owner) const;
    void refresh(Revealing revealing = Revealing::no);
    void applyPreviewSelection(const UpgradePreviewRequest& request);

    KestrixRuntimeConfiguration baseline_;
    std::shared_ptr<InterfaceSoundPlaying> soundPlayer_;
    std::function<void(const UpgradeSet&)> onFinished_;
    UpgradePlatform platform_;

    UpgradeDraft draft_;
    UpgradeTrack selectedTrack_ = UpgradeTrack::durability;
    /// When it is a row, it is the selected track's.
    UpgradeFocus focus_ = UpgradeTrack::durability;
    double listOffset_ = 0;
    bool isFinished_ = false;

    MenuInputSampler input_;
    PointerTracker<UpgradeCommand> pointer_;
    std::optional<PointerDrag> pointerDrag_;

    UpgradePreviewPresenter previewPresenter_;
    std::optional<UpgradePreviewRequest> currentPreviewRequest_;
    double activeTime_ = 0;

    std::shared_ptr<UpgradeScreen> screen_;
};

}  // namespace vxm
