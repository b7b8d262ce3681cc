#include "Vexmoor_Editor/frontend/campaign/CampaignCheckpoint.h"

#include "Platform/base/Text.h"
#include "VXMMapCore/model/VXMMap.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignSaveError.h"
#include "Vexmoor_Editor/runtime/rules/CampaignClock.h"
#include "Vexmoor_Editor/runtime/rules/UpgradeCatalog.h"

#include <cmath>

namespace vxm {

namespace {

using Fault = std::optional<std::string>;

Fault progressionFault(const CampaignProgression& progression)
{
    if (progression.upgradePoints < 0)
        return "upgrade points cannot be negative";
    if (progression.upgradeFragmentCount < 0 || progression.upgradeFragmentCount >= fragmentsPerUpgradePoint)
        return "fragment remainder must be in 0...2";
    if (!CampaignClock::isCommittable(progression.campaignElapsedTime))
        return "campaign elapsed time must be finite and in 0..<" + text::describe(CampaignClock::window);
    if (const auto failures = UpgradeCatalog::validate(progression.ownedUpgrades))
        return failures->description();
    return std::nullopt;
}

/// Finds the first fault of a record's state.
struct StateCheck {
    const VXMMap& campaign;
    const CampaignProgression& progression;

    Fault operator()(const CampaignCheckpoint::Ready& state) const { return missingLevel("next", state.nextLevelID); }

    Fault operator()(const CampaignCheckpoint::PostCompletion& state) const
    {
        const CampaignCompletionReceipt& receipt = state.receipt;
        if (!std::isfinite(receipt.elapsedTime) || receipt.elapsedTime < 0)
            return "completion elapsed time must be finite and nonnegative";
        if (receipt.elapsedTime > progression.campaignElapsedTime)
            return "completion elapsed time exceeds total campaign elapsed time";
        if (receipt.enemiesKilled < 0 || receipt.enemiesKilled > receipt.totalEnemies)
            return "completion enemy counts are invalid";
        const Int fragments = receipt.fragmentCountBeforeConversion;
        if (fragments < 0 || fragments % fragmentsPerUpgradePoint != progression.upgradeFragmentCount)
            return "completion fragment receipt disagrees with progression";
        return missingLevel("completed", receipt.completedLevelID);
    }

    Fault operator()(const CampaignCheckpoint::Completed& state) const
    {
        if (campaign.levels.empty() || campaign.levels.back().id != state.finalLevelID)
            return "completed state does not reference the final campaign level";
        return std::nullopt;
    }

    Fault missingLevel(std::string_view role, const Uuid& levelID) const
    {
        if (campaign.level(levelID))
            return std::nullopt;
        return fmt::format("{} level {} is missing", role, levelID);
    }
};

}  // namespace

void CampaignCheckpoint::validate(const VXMMap& campaign, Int slot) const
{
    if (campaignID != campaign.id)
        throw CampaignSaveError::campaignMismatch(slot, campaign.id, campaignID);
    if (const Fault fault = progressionFault(progression))
        throw CampaignSaveError::invalidProgression(slot, *fault);
    if (const Fault fault = std::visit(StateCheck{campaign, progression}, state))
        throw CampaignSaveError::invalidState(slot, *fault);
}

}  // namespace vxm
