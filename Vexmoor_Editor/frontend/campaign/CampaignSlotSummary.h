#pragma once

#include "Vexmoor_Editor/frontend/campaign/CampaignCheckpoint.h"

#include <optional>
#include <variant>
#include <vector>

namespace vxm {

inline constexpr Int campaignSlotCount = 4;

/// A save slot as the records screen shows it. Levels are numbered from 1.
struct CampaignSlotSummary {
    struct NewGame {
        bool operator==(const NewGame&) const = default;
    };
    struct Ready {
        Int levelNumber;
        bool hasUpgradePoints;
        bool operator==(const Ready&) const = default;
    };
    struct PostCompletion {
        Int completedLevelNumber;
        /// Nothing after the last level.
        std::optional<Int> nextLevelNumber;
        bool operator==(const PostCompletion&) const = default;
    };
    struct Completed {
        Int levelNumber;
        bool operator==(const Completed&) const = default;
    };
    using Status = std::variant<NewGame, Ready, PostCompletion, Completed>;

    Int index = 0;
    Status status{};
    /// Nothing for an empty slot.
    std::optional<CampaignProgression> progression{};

    bool operator==(const CampaignSlotSummary&) const = default;
};

using CampaignSlotStatus = CampaignSlotSummary::Status;
/// One for each slot, in order.
using CampaignSlotSummaries = std::vector<CampaignSlotSummary>;

/// What the player decided on the records screen.
struct CampaignSlotCommand {
    enum class Kind { play, erase, back };

    Kind kind = Kind::back;
    /// Not for going back.
    Int slot = 0;

    static CampaignSlotCommand play(Int slot) { return {Kind::play, slot}; }
    static CampaignSlotCommand erase(Int slot) { return {Kind::erase, slot}; }
    static CampaignSlotCommand back() { return {}; }

    bool operator==(const CampaignSlotCommand&) const = default;
};

}  // namespace vxm
