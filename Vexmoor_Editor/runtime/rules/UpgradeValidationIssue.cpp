#include "Vexmoor_Editor/runtime/rules/UpgradeValidationIssue.h"

#include "Platform/base/Text.h"

#include <fmt/format.h>

namespace vxm {

namespace {

using Issue = UpgradeValidationIssue;

std::string describe(std::span<const UpgradeID> ids)
{
    std::vector<std::string> descriptions;
    for (const UpgradeID& id : ids)
        descriptions.push_back(id.description());
    return fmt::format("[{}]", text::join(descriptions, ", "));
}

}  // namespace

Issue Issue::missingCatalogUpgrade(UpgradeID id)
{
    return Issue("Missing catalog upgrade " + id.description());
}

Issue Issue::unexpectedCatalogUpgrade(UpgradeID id)
{
    return Issue("Unexpected catalog upgrade " + id.description());
}

Issue Issue::catalogKeyMismatch(UpgradeID key, UpgradeID value)
{
    return Issue(fmt::format("Catalog key {} contains upgrade {}", key.description(), value.description()));
}

Issue Issue::catalogCostMismatch(UpgradeID id, Int expected, Int actual)
{
    return Issue(fmt::format("Catalog upgrade {} costs {}; expected {}", id.description(), actual, expected));
}

Issue Issue::catalogPrerequisitesMismatch(UpgradeID id, std::span<const UpgradeID> expected,
                                          std::span<const UpgradeID> actual)
{
    return Issue(fmt::format("Catalog upgrade {} has prerequisites {}; expected {}", id.description(), describe(actual),
                             describe(expected)));
}

Issue Issue::unknownOwnedUpgrade(UpgradeID id)
{
    return Issue(fmt::format("Owned upgrade {} is not in the catalog", id.description()));
}

Issue Issue::ownedUpgradeMissingPrerequisite(UpgradeID upgrade, UpgradeID prerequisite)
{
    return Issue(
        fmt::format("Owned upgrade {} is missing prerequisite {}", upgrade.description(), prerequisite.description()));
}

Issue Issue::unknownStagedUpgrade(UpgradeID id)
{
    return Issue(fmt::format("Staged upgrade {} is not in the catalog", id.description()));
}

Issue Issue::stagedUpgradeMissingPrerequisite(UpgradeID upgrade, UpgradeID prerequisite)
{
    return Issue(
        fmt::format("Staged upgrade {} is missing prerequisite {}", upgrade.description(), prerequisite.description()));
}

Issue Issue::stagedUpgradeAlreadyOwned(UpgradeID id)
{
    return Issue(fmt::format("Staged upgrade {} is already owned", id.description()));
}

Issue Issue::negativeStartingPoints(Int points)
{
    return Issue(fmt::format("Upgrade draft starts with negative points: {}", points));
}

Issue Issue::stagedCostExceedsPoints(Int cost, Int points)
{
    return Issue(fmt::format("Staged upgrades cost {} points with only {} available", cost, points));
}

std::string UpgradeValidationFailures::description() const
{
    std::vector<std::string> lines;
    lines.reserve(issues.size());
    for (const Issue& issue : issues)
        lines.push_back("- " + issue.description());
    return text::join(lines, "\n");
}

}  // namespace vxm
