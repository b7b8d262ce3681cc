#pragma once

#include "Vexmoor_Editor/frontend/menus/records/CampaignSlotMenu.h"
#include "Vexmoor_Editor/frontend/menus/records/DossierNode.h"
#include "Vexmoor_Editor/frontend/menus/records/EraseDialogNode.h"
#include "Vexmoor_Editor/presentation/crt/CRTScene.h"
#include "Vexmoor_Editor/presentation/crt/CRTSelectableListRowNode.h"

namespace vxm {

/// The screen on which the player picks, plays or erases one of the four save records. It never touches them itself.
class CampaignSlotScene final : public CRTScene,
                                public PresentationHoverReceiving,
                                public PresentationActiveTimeReceiving {
public:
    using Platform = CampaignSlotPlatform;

    CampaignSlotScene(CampaignSlotSummaries summaries, Platform platform, const TexturePtr& tankTexture,
                      std::shared_ptr<InterfaceSoundPlaying> soundPlayer,
                      std::function<void(CampaignSlotCommand)> onCommand);

    /// The answer to an erase command. The selection stays.
    void replaceSummaries(CampaignSlotSummaries summaries);
    /// None before the first presentation.
    const std::optional<CampaignSlotLayout>& layoutResult() const { return layout_; }

    void update(double currentTime) override;
    void receiveActiveElapsedTime(double elapsed) override;
    void updateHover(const std::optional<PresentationHoverSample>& sample) override;
    void presentationActivityDidChange(bool isActive) override;
    void endPresentation() override;

private:
    using Target = CampaignSlotTarget;

    void layoutContent() override;
    void inputOwnerDidChange(PresentationInputOwner owner) override;
    void handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples) override;

    void addHeader();
    void layoutHeader(const CampaignSlotLayout& layout);
    void layoutRecords(const CampaignSlotLayout& layout);
    std::optional<Target> targetAt(Point location) const;
    void describeRecords();
    void showSelectedRecord();
    void menuDidChange();
    void refresh();
    void refreshButton(CRTButtonNode& button, Target::Kind kind, bool isOffered = true);

    Platform platform_;
    CampaignSlotMenu menu_;
    std::vector<CampaignRecordTexts> recordTexts_;
    Int shownSlot_ = 0;
    std::uint64_t shownRevision_ = 0;

    std::shared_ptr<SpriteNode> backdrop_;
    std::shared_ptr<SpriteNode> headerRule_;
    std::shared_ptr<SpriteNode> divider_;
    LabelPtr titleLabel_;
    LabelPtr subtitleLabel_;
    LabelPtr recordsLabel_;
    LabelPtr hintLabel_;
    std::vector<std::shared_ptr<CRTSelectableListRowNode>> recordButtons_;
    CRTButtonPtr backButton_;
    CRTButtonPtr primaryButton_;
    CRTButtonPtr eraseButton_;
    std::shared_ptr<DossierNode> dossier_;
    LabelPtr handoffLabel_;
    std::shared_ptr<EraseDialogNode> dialog_;

    std::optional<CampaignSlotLayout> layout_;
    MenuInputSampler input_{{.readsThumbstick = true}};
    PointerTracker<Target> pointer_;
};

}  // namespace vxm
