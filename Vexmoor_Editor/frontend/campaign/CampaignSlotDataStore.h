#pragma once

#include "Platform/base/Bytes.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vxm {

class PreferenceStore;

/// Keeps the save slots' bytes by key. No operation fails.
class CampaignSlotDataStoring {
public:
    virtual ~CampaignSlotDataStoring() = default;

    virtual std::optional<Bytes> data(const std::string& key) const = 0;
    virtual void set(Bytes data, const std::string& key) = 0;
    virtual void remove(const std::string& key) = 0;
};

/// Slots that last as long as the object.
class InMemoryCampaignSlotDataStore final : public CampaignSlotDataStoring {
public:
    std::optional<Bytes> data(const std::string& key) const override;
    void set(Bytes data, const std::string& key) override { dataByKey_.insert_or_assign(key, std::move(data)); }
    void remove(const std::string& key) override { dataByKey_.erase(key); }

    const std::map<std::string, Bytes>& dataByKey() const { return dataByKey_; }

private:
    std::map<std::string, Bytes> dataByKey_;
};

/// Slots among the user's preferences. A change that cannot be stored is logged, and play goes on.
class UserDefaultsCampaignSlotDataStore final : public CampaignSlotDataStoring {
public:
    explicit UserDefaultsCampaignSlotDataStore(std::shared_ptr<PreferenceStore> defaults)
        : defaults_(std::move(defaults))
    {
    }

    std::optional<Bytes> data(const std::string& key) const override;
    void set(Bytes data, const std::string& key) override;
    void remove(const std::string& key) override;

private:
    std::shared_ptr<PreferenceStore> defaults_;
};

}  // namespace vxm
