#include "Vexmoor_Editor/runtime/rules/UpgradeCatalog.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"

#include <map>

namespace vxm::UpgradeCatalog {

namespace {

std::map<UpgradeID, Upgrade> makeEntries()
{
    std::map<UpgradeID, Upgrade> entries;
    for (const UpgradeTrack track : allCases<UpgradeTrack>()) {
        std::vector<UpgradeID> prerequisites;
        UpgradeID id{track, 1};
        for (const Int cost : tierCosts(track)) {
            entries.emplace(id, Upgrade{id, cost, prerequisites});
            prerequisites = {id};
            ++id.tier;
        }
    }
    return entries;
}

}  // namespace

const Upgrade* find(UpgradeID id)
{
    static const auto entries = makeEntries();
    return lookup(entries, id);
}

const Upgrade& upgrade(UpgradeID id)
{
    const Upgrade* entry = find(id);
    if (!entry)
        fatal("Unknown upgrade: " + id.description());
    return *entry;
}

Int totalCost(const UpgradeSet& upgrades)
{
    Int total = 0;
    for (const UpgradeID& id : upgrades)
        total += upgrade(id).cost;
    return total;
}

std::optional<UpgradeValidationFailures> validate(const UpgradeSet& ownedUpgrades)
{
    UpgradeValidationFailures failures;
    for (const UpgradeID& id : ownedUpgrades) {
        const Upgrade* entry = find(id);
        if (!entry) {
            failures.issues.push_back(UpgradeValidationIssue::unknownOwnedUpgrade(id));
            continue;
        }
        for (const UpgradeID& prerequisite : entry->prerequisites) {
            if (!ownedUpgrades.contains(prerequisite))
                failures.issues.push_back(UpgradeValidationIssue::ownedUpgradeMissingPrerequisite(id, prerequisite));
        }
    }
    if (failures.issues.empty())
        return std::nullopt;
    return failures;
}

}  // namespace vxm::UpgradeCatalog
