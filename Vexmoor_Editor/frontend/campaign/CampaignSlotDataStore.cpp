#include "Vexmoor_Editor/frontend/campaign/CampaignSlotDataStore.h"

#include "Platform/base/Error.h"
#include "Platform/base/PreferenceStore.h"
#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/runtime/rules/GameplayLog.h"

namespace vxm {

std::optional<Bytes> InMemoryCampaignSlotDataStore::data(const std::string& key) const
{
    const Bytes* found = lookup(dataByKey_, key);
    return found ? std::optional(*found) : std::nullopt;
}

std::optional<Bytes> UserDefaultsCampaignSlotDataStore::data(const std::string& key) const
{
    auto value = defaults_->value(key);
    return value ? std::optional(Bytes(std::move(*value))) : std::nullopt;
}

void UserDefaultsCampaignSlotDataStore::set(Bytes data, const std::string& key)
{
    try {
        defaults_->set(key, std::string(data.view()));
    } catch (const Error& error) {
        gameplayLog.error("The record {} was not saved. {}", key, error.what());
    }
}

void UserDefaultsCampaignSlotDataStore::remove(const std::string& key)
{
    try {
        defaults_->remove(key);
    } catch (const Error& error) {
        gameplayLog.error("The record {} was not erased. {}", key, error.what());
    }
}

}  // namespace vxm
