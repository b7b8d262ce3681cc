#pragma once

#include "Vexmoor_Editor/frontend/campaign/CampaignSlotDataStore.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignSlotSummary.h"

namespace vxm {

/// The four save slots of a store; copies share it. Slot indices must be from 0 to 3.
class CampaignSlotRepository {
public:
    static constexpr std::string_view standardKeyPrefix = "campaign-save-slot";

    explicit CampaignSlotRepository(std::shared_ptr<CampaignSlotDataStoring> dataStore,
                                    std::string_view keyPrefix = standardKeyPrefix);

    /// A record that is damaged, or that the campaign has outgrown, is logged and counts as none. It stays in the store
    /// until the slot is written.
    std::optional<CampaignCheckpoint> load(Int slot, const VXMMap& campaign) const;
    std::vector<std::optional<CampaignCheckpoint>> loadAll(const VXMMap& campaign) const;
    CampaignSlotSummaries summaries(const VXMMap& campaign) const;

    /// The record must be valid for the campaign.
    void save(const CampaignCheckpoint& checkpoint, Int slot, const VXMMap& campaign);
    void erase(Int slot);

    /// Saves to this one slot.
    std::shared_ptr<CampaignSlotPersisting> persistence(Int slot, const VXMMap& campaign) const;

private:
    std::string key(Int slot) const;

    std::shared_ptr<CampaignSlotDataStoring> dataStore_;
    std::string keyPrefix_;
};

}  // namespace vxm
