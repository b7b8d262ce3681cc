#include "Vexmoor_Editor/frontend/campaign/CampaignSaveError.h"

#include <fmt/format.h>

namespace vxm {

CampaignSaveError::CampaignSaveError(Int slot, std::string_view predicate)
    : Error(fmt::format("Campaign save slot {} {}", slot + 1, predicate))
{
}

CampaignSaveError CampaignSaveError::invalidSlotIndex(Int index)
{
    return CampaignSaveError(fmt::format("Campaign save slot index {} is outside 0...3", index));
}

CampaignSaveError CampaignSaveError::decodeFailed(Int slot, const Error& error)
{
    return {slot, fmt::format("could not be decoded: {}", error.what())};
}

CampaignSaveError CampaignSaveError::encodeFailed(Int slot, const Error& error)
{
    return {slot, fmt::format("could not be encoded: {}", error.what())};
}

CampaignSaveError CampaignSaveError::campaignMismatch(Int slot, const Uuid& expected, const Uuid& actual)
{
    return {slot, fmt::format("belongs to campaign {}, expected {}", actual, expected)};
}

CampaignSaveError CampaignSaveError::invalidProgression(Int slot, std::string_view detail)
{
    return {slot, fmt::format("has invalid progression: {}", detail)};
}

CampaignSaveError CampaignSaveError::invalidState(Int slot, std::string_view detail)
{
    return {slot, fmt::format("has invalid state: {}", detail)};
}

}  // namespace vxm
