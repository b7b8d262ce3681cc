#include "Vexmoor_Editor/runtime/rules/UpgradeDraft.h"

#include <algorithm>

namespace vxm {

namespace {

using Failure = UpgradeDraftChangeFailure;
using Issue = UpgradeValidationIssue;

/// Gives the staged cost, or nothing when an unknown upgrade leaves it incomplete.
std::optional<Int> checkStagedEntries(const UpgradeDraft& draft, std::vector<Issue>& issues)
{
    bool isCostKnown = true;
    for (const UpgradeID& id : draft.stagedUpgrades) {
        const Upgrade* entry = UpgradeCatalog::find(id);
        if (!entry) {
            issues.push_back(Issue::unknownStagedUpgrade(id));
            isCostKnown = false;
            continue;
        }
        for (const UpgradeID& prerequisite : entry->prerequisites) {
            if (!draft.ownedUpgrades.contains(prerequisite) && !draft.stagedUpgrades.contains(prerequisite))
                issues.push_back(Issue::stagedUpgradeMissingPrerequisite(id, prerequisite));
        }
    }
    return isCostKnown ? std::optional(UpgradeCatalog::totalCost(draft.stagedUpgrades)) : std::nullopt;
}

}  // namespace

Int UpgradeDraft::currentTier(UpgradeTrack track) const
{
    return std::max(highestTier(ownedUpgrades, track), highestTier(stagedUpgrades, track));
}

Int UpgradeDraft::remainingPoints() const
{
    return startingPoints - UpgradeCatalog::totalCost(stagedUpgrades);
}

UpgradeDraft::Change UpgradeDraft::adding(UpgradeTrack track) const
{
    const Int tier = currentTier(track);
    if (tier >= maximumTier(track))
        return std::unexpected(Failure{Failure::Maximum{track}});

    const Upgrade& next = UpgradeCatalog::upgrade({track, tier + 1});
    const Int available = remainingPoints();
    if (available < next.cost)
        return std::unexpected(
            Failure{Failure::InsufficientPoints{next.id, next.cost, available, next.cost - available}});

    UpgradeDraft draft = *this;
    draft.stagedUpgrades.insert(next.id);
    return draft;
}

UpgradeDraft::Change UpgradeDraft::undoing(UpgradeTrack track) const
{
    UpgradeDraft draft = *this;
    if (draft.stagedUpgrades.erase({track, highestTier(stagedUpgrades, track)}) == 0)
        return std::unexpected(Failure{Failure::NoPlannedUpgrade{track}});
    return draft;
}

std::optional<UpgradeValidationFailures> UpgradeDraft::validationFailures() const
{
    auto failures = UpgradeCatalog::validate(ownedUpgrades).value_or(UpgradeValidationFailures{});
    if (startingPoints < 0)
        failures.issues.push_back(Issue::negativeStartingPoints(startingPoints));
    for (const UpgradeID& id : stagedUpgrades) {
        if (ownedUpgrades.contains(id))
            failures.issues.push_back(Issue::stagedUpgradeAlreadyOwned(id));
    }
    const std::optional<Int> cost = checkStagedEntries(*this, failures.issues);
    if (cost && startingPoints >= 0 && startingPoints < *cost)
        failures.issues.push_back(Issue::stagedCostExceedsPoints(*cost, startingPoints));

    if (failures.issues.empty())
        return std::nullopt;
    return failures;
}

UpgradeCommit UpgradeDraft::commit(const KestrixRuntimeConfiguration& baseline) const
{
    UpgradeSet resulting = ownedUpgrades;
    resulting.insert(stagedUpgrades.begin(), stagedUpgrades.end());
    return {stagedUpgrades, resulting, remainingPoints(), PlayerStats(resulting, baseline)};
}

}  // namespace vxm
