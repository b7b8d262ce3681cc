#pragma once

#include "Vexmoor_Editor/runtime/rules/UpgradeTrack.h"

#include <span>
#include <string>
#include <vector>

namespace vxm {

/// One reason for which a set of upgrades is impossible.
class UpgradeValidationIssue {
public:
    // A catalogue that disagrees with its tracks.
    static UpgradeValidationIssue missingCatalogUpgrade(UpgradeID id);
    static UpgradeValidationIssue unexpectedCatalogUpgrade(UpgradeID id);
    static UpgradeValidationIssue catalogKeyMismatch(UpgradeID key, UpgradeID value);
    static UpgradeValidationIssue catalogCostMismatch(UpgradeID id, Int expected, Int actual);
    static UpgradeValidationIssue catalogPrerequisitesMismatch(UpgradeID id, std::span<const UpgradeID> expected,
                                                               std::span<const UpgradeID> actual);

    // An owned set.
    static UpgradeValidationIssue unknownOwnedUpgrade(UpgradeID id);
    static UpgradeValidationIssue ownedUpgradeMissingPrerequisite(UpgradeID upgrade, UpgradeID prerequisite);

    // A draft.
    static UpgradeValidationIssue unknownStagedUpgrade(UpgradeID id);
    static UpgradeValidationIssue stagedUpgradeMissingPrerequisite(UpgradeID upgrade, UpgradeID prerequisite);
    static UpgradeValidationIssue stagedUpgradeAlreadyOwned(UpgradeID id);
    static UpgradeValidationIssue negativeStartingPoints(Int points);
    static UpgradeValidationIssue stagedCostExceedsPoints(Int cost, Int points);

    const std::string& description() const { return description_; }

    bool operator==(const UpgradeValidationIssue&) const = default;

private:
    explicit UpgradeValidationIssue(std::string description) : description_(std::move(description)) {}

    std::string description_;
};

/// Everything that is wrong with a set of upgrades; never empty.
struct UpgradeValidationFailures {
    std::vector<UpgradeValidationIssue> issues;

    /// A dashed line for each issue.
    std::string description() const;

    bool operator==(const UpgradeValidationFailures&) const = default;
};

}  // namespace vxm
