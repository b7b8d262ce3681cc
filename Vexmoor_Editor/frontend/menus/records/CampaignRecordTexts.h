#pragma once

#include "Vexmoor_Editor/frontend/campaign/CampaignSlotSummary.h"
#include "Vexmoor_Editor/frontend/menus/records/CampaignSlotLayout.h"

#include <array>
#include <string>

namespace vxm {

/// All that the records screen says about one record.
struct CampaignRecordTexts {
    static constexpr std::size_t detailCount = 6;

    /// Stops unless the summary has a progression exactly when the record is assigned.
    static CampaignRecordTexts make(const CampaignSlotSummary& summary, CampaignSlotPlatform platform);

    std::string row;
    std::string title;
    std::string status;
    std::array<std::string, detailCount> details;
    /// Empty for a completed campaign.
    std::string primaryAction;
};

}  // namespace vxm
