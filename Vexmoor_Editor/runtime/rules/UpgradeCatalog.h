#pragma once

#include "Vexmoor_Editor/runtime/rules/UpgradeTrack.h"
#include "Vexmoor_Editor/runtime/rules/UpgradeValidationIssue.h"

#include <optional>
#include <vector>

namespace vxm {

/// One thing that can be bought.
struct Upgrade {
    UpgradeID id;
    Int cost = 0;
    /// To be owned already, or bought along with it.
    std::vector<UpgradeID> prerequisites;

    bool operator==(const Upgrade&) const = default;
};

/// Every tier of every track; each needs the tier below it.
namespace UpgradeCatalog {

/// Null for a tier that does not exist.
const Upgrade* find(UpgradeID id);
/// These two require that the tiers exist.
const Upgrade& upgrade(UpgradeID id);
Int totalCost(const UpgradeSet& upgrades);

/// Nothing when the set is sound.
std::optional<UpgradeValidationFailures> validate(const UpgradeSet& ownedUpgrades);

}  // namespace UpgradeCatalog

}  // namespace vxm
