#pragma once

#include "Platform/base/Error.h"
#include "Platform/base/Numbers.h"
#include "Platform/base/Uuid.h"

#include <string_view>

namespace vxm {

/// What is wrong with a save slot. Slots are given by index, and named to the player from 1.
class CampaignSaveError : public Error {
public:
    static CampaignSaveError invalidSlotIndex(Int index);
    static CampaignSaveError decodeFailed(Int slot, const Error& error);
    static CampaignSaveError encodeFailed(Int slot, const Error& error);
    static CampaignSaveError campaignMismatch(Int slot, const Uuid& expected, const Uuid& actual);
    static CampaignSaveError invalidProgression(Int slot, std::string_view detail);
    static CampaignSaveError invalidState(Int slot, std::string_view detail);

private:
    using Error::Error;
    CampaignSaveError(Int slot, std::string_view predicate);
};

}  // namespace vxm
