#pragma once

#include "Vexmoor_Editor/runtime/rules/PlayerStats.h"
#include "Vexmoor_Editor/runtime/rules/UpgradeCatalog.h"

#include <expected>
#include <optional>
#include <variant>

namespace vxm {

/// Why a draft could not be changed. The shop words it.
struct UpgradeDraftChangeFailure {
    struct Maximum {
        UpgradeTrack track;
        bool operator==(const Maximum&) const = default;
    };
    struct InsufficientPoints {
        UpgradeID upgrade;
        Int required;
        Int available;
        Int shortfall;
        bool operator==(const InsufficientPoints&) const = default;
    };
    struct NoPlannedUpgrade {
        UpgradeTrack track;
        bool operator==(const NoPlannedUpgrade&) const = default;
    };

    std::variant<Maximum, InsufficientPoints, NoPlannedUpgrade> reason;

    bool operator==(const UpgradeDraftChangeFailure&) const = default;
};

/// What a visit to the shop comes to.
struct UpgradeCommit {
    UpgradeSet purchasedUpgrades;
    UpgradeSet resultingOwnedUpgrades;
    Int remainingPoints = 0;
    PlayerStats playerStats;

    bool operator==(const UpgradeCommit&) const = default;
};

/// The purchases that the player plans on one visit to the shop.
struct UpgradeDraft {
    using Change = std::expected<UpgradeDraft, UpgradeDraftChangeFailure>;

    UpgradeSet ownedUpgrades{};
    Int startingPoints = 0;
    UpgradeSet stagedUpgrades{};

    /// The highest tier that is owned or staged, or 0.
    Int currentTier(UpgradeTrack track) const;
    Int remainingPoints() const;

    /// With the track's next tier staged.
    Change adding(UpgradeTrack track) const;
    /// Without the track's highest staged tier. What is owned cannot be undone.
    Change undoing(UpgradeTrack track) const;

    /// Nothing when the draft is sound.
    std::optional<UpgradeValidationFailures> validationFailures() const;
    /// The draft must be sound.
    UpgradeCommit commit(const KestrixRuntimeConfiguration& baseline) const;

    bool operator==(const UpgradeDraft&) const = default;
};

}  // namespace vxm
