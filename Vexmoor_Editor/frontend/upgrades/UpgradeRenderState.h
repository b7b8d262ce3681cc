#pragma once

#include "Vexmoor_Editor/frontend/previews/UpgradePreviewModel.h"
#include "Vexmoor_Editor/frontend/upgrades/UpgradeCommand.h"
#include "Vexmoor_Editor/presentation/contract/PresentationInput.h"
#include "Vexmoor_Editor/runtime/rules/UpgradeDraft.h"

#include <vector>

namespace vxm {

/// The track's next tier, if there is one and the remaining points pay for it.
std::optional<UpgradeID> addableUpgrade(UpgradeTrack track, const UpgradeDraft& draft);
/// The track's highest staged tier.
std::optional<UpgradeID> undoableUpgrade(UpgradeTrack track, const UpgradeDraft& draft);
/// The track's next tier, whatever it costs, or else the complete track.
UpgradePreviewSelection previewSelection(UpgradeTrack track, const UpgradeDraft& draft);

/// Everything that the shop shows.
struct UpgradeRenderState {
    struct RowState {
        UpgradeTrack track = UpgradeTrack::durability;
        Int ownedTier = 0;
        /// Only when something of the track is staged.
        std::optional<Int> plannedTier{};

        bool operator==(const RowState&) const = default;
    };

    /// Where the player's input rests.
    struct Interaction {
        UpgradeFocus focus = UpgradeTrack::durability;
        std::optional<UpgradeFocus> pressedFocus{};
        std::optional<UpgradeFocus> hoveredFocus{};
        PresentationInputOwner presentationInputOwner = PresentationInputOwner::focus;
        /// The layout clamps it.
        double listOffset = 0;

        bool operator==(const Interaction&) const = default;
    };

    static constexpr std::string_view skipTitle = "SKIP";
    static constexpr std::string_view deployTitle = "DEPLOY";

    /// The request must be of the selected track.
    static UpgradeRenderState make(UpgradeTrack selectedTrack, const UpgradeDraft& draft,
                                   const UpgradePreviewRequest& request, const Interaction& interaction);

    std::string_view finishTitle() const { return stagedUpgrades.empty() ? skipTitle : deployTitle; }
    /// None for a button that is disabled.
    std::optional<UpgradeCommand> command(const UpgradeFocus& focus) const;

    /// One for each track, in order.
    std::vector<RowState> rows;
    UpgradeTrack selectedTrack = UpgradeTrack::durability;
    std::string balanceText;
    /// As many digits as this visit can show, so that the header need not move.
    std::string balanceLayoutText;
    std::string detailLevelText;
    std::string effectText;
    std::string statusText;
    std::optional<UpgradeID> addID;
    std::optional<UpgradeID> undoID;
    UpgradeSet stagedUpgrades;
    Interaction interaction;

    bool operator==(const UpgradeRenderState&) const = default;
};

}  // namespace vxm
