#pragma once

#include "Vexmoor_Editor/frontend/campaign/CampaignSlotSummary.h"
#include "Vexmoor_Editor/presentation/contract/SoundPlaying.h"

#include <functional>
#include <memory>

namespace vxm {

/// Something on the records screen that can have the focus or be pressed.
struct CampaignSlotTarget {
    enum class Kind { record, primary, erase, back, confirmErase, cancelErase };

    Kind kind = Kind::record;
    /// Only for a record.
    Int slot = 0;

    bool operator==(const CampaignSlotTarget&) const = default;
};

/// The rules of the records screen, without its nodes: selection, focus, the erase question and the hand-off.
class CampaignSlotMenu {
public:
    using Target = CampaignSlotTarget;

    /// The moment between choosing a record and playing it.
    struct DeploymentHandoff {
        static constexpr double duration = 0.4;

        Int slot = 0;
        double elapsed = 0;
    };

    CampaignSlotMenu(CampaignSlotSummaries summaries, std::shared_ptr<InterfaceSoundPlaying> soundPlayer,
                     std::function<void(CampaignSlotCommand)> onCommand);

    const CampaignSlotSummaries& summaries() const { return summaries_; }
    Int selectedSlotIndex() const { return selectedSlotIndex_; }
    const CampaignSlotSummary& selected() const { return summaries_[static_cast<std::size_t>(selectedSlotIndex_)]; }
    /// Whether the selected record offers the primary action, and whether it can be erased.
    bool canPlay() const { return !std::holds_alternative<CampaignSlotSummary::Completed>(selected().status); }
    bool canErase() const { return !std::holds_alternative<CampaignSlotSummary::NewGame>(selected().status); }
    Target focus() const { return focus_; }
    const std::optional<Int>& deletingSlot() const { return deletingSlot_; }
    const std::optional<DeploymentHandoff>& deploymentHandoff() const { return handoff_; }
    /// Rises whenever a target comes to mean something else.
    std::uint64_t semanticRevision() const { return semanticRevision_; }

    void replaceSummaries(CampaignSlotSummaries summaries);
    void activate(Target target);
    /// A row is chosen by moving onto it, so this leaves rows alone.
    void activateFocus();
    void cancel();
    void moveUp();
    void moveDown();
    void moveLeft();
    void moveRight();
    void advance(double seconds);

private:
    void selectRecord(Int index);
    void moveFocus(Target focus);
    void repairFocus();
    void beginHandoff();
    void openEraseDialog();
    void confirmErase();

    CampaignSlotSummaries summaries_;
    std::shared_ptr<InterfaceSoundPlaying> soundPlayer_;
    std::function<void(CampaignSlotCommand)> onCommand_;
    Int selectedSlotIndex_ = 0;
    Target focus_;
    std::optional<Int> deletingSlot_;
    std::optional<DeploymentHandoff> handoff_;
    std::uint64_t semanticRevision_ = 0;
};

}  // namespace vxm
