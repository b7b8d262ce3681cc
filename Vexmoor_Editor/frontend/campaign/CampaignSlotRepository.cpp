#include "Vexmoor_Editor/frontend/campaign/CampaignSlotRepository.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"
#include "VXMMapCore/model/VXMMap.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignCheckpointCodec.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignSaveError.h"
#include "Vexmoor_Editor/runtime/rules/GameplayLog.h"

namespace vxm {

namespace {

/// Saves a session's checkpoints to the slot that it was started from.
class BoundCampaignSlotPersistence final : public CampaignSlotPersisting {
public:
    BoundCampaignSlotPersistence(CampaignSlotRepository repository, Int slot, VXMMap campaign)
        : repository_(std::move(repository)), slot_(slot), campaign_(std::move(campaign))
    {
    }

    void persist(const CampaignCheckpoint& checkpoint) override { repository_.save(checkpoint, slot_, campaign_); }

private:
    CampaignSlotRepository repository_;
    Int slot_;
    VXMMap campaign_;
};

void requireSlotIndex(Int slot)
{
    if (slot < 0 || slot >= campaignSlotCount)
        fatal(CampaignSaveError::invalidSlotIndex(slot).what());
}

/// The record must be valid for the campaign.
CampaignSlotStatus statusOf(const CampaignCheckpoint& record, const VXMMap& campaign)
{
    const auto number = [&](const Uuid& levelID) { return static_cast<Int>(campaign.levelIndex(levelID).value()) + 1; };
    const Overloaded status{
        [&](const CampaignCheckpoint::Ready& state) -> CampaignSlotStatus {
            return CampaignSlotSummary::Ready{number(state.nextLevelID), record.progression.upgradePoints > 0};
        },
        [&](const CampaignCheckpoint::PostCompletion& state) -> CampaignSlotStatus {
            const Int completed = number(state.receipt.completedLevelID);
            const bool isLast = completed == std::ssize(campaign.levels);
            return CampaignSlotSummary::PostCompletion{completed, isLast ? std::nullopt : std::optional(completed + 1)};
        },
        [&](const CampaignCheckpoint::Completed& state) -> CampaignSlotStatus {
            return CampaignSlotSummary::Completed{number(state.finalLevelID)};
        },
    };
    return std::visit(status, record.state);
}

}  // namespace

CampaignSlotRepository::CampaignSlotRepository(std::shared_ptr<CampaignSlotDataStoring> dataStore,
                                               std::string_view keyPrefix)
    : dataStore_(std::move(dataStore)), keyPrefix_(keyPrefix)
{
}

std::optional<CampaignCheckpoint> CampaignSlotRepository::load(Int slot, const VXMMap& campaign) const
{
    const std::optional<Bytes> data = dataStore_->data(key(slot));
    if (!data)
        return std::nullopt;
    try {
        CampaignCheckpoint record = decodeCheckpoint(*data);
        record.validate(campaign, slot);
        return record;
    } catch (const JsonError& error) {
        gameplayLog.error("{}", CampaignSaveError::decodeFailed(slot, error).what());
    } catch (const CampaignSaveError& error) {
        gameplayLog.error("{}", error.what());
    }
    return std::nullopt;
}

std::vector<std::optional<CampaignCheckpoint>> CampaignSlotRepository::loadAll(const VXMMap& campaign) const
{
    std::vector<std::optional<CampaignCheckpoint>> records;
    for (Int slot = 0; slot < campaignSlotCount; ++slot)
        records.push_back(load(slot, campaign));
    return records;
}

CampaignSlotSummaries CampaignSlotRepository::summaries(const VXMMap& campaign) const
{
    CampaignSlotSummaries summaries;
    for (const auto& record : loadAll(campaign)) {
        CampaignSlotSummary summary{.index = std::ssize(summaries)};
        if (record) {
            summary.status = statusOf(*record, campaign);
            summary.progression = record->progression;
        }
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

void CampaignSlotRepository::save(const CampaignCheckpoint& checkpoint, Int slot, const VXMMap& campaign)
{
    const std::string slotKey = key(slot);
    try {
        checkpoint.validate(campaign, slot);
        dataStore_->set(encodeCheckpoint(checkpoint), slotKey);
    } catch (const JsonError& error) {
        fatal(CampaignSaveError::encodeFailed(slot, error).what());
    } catch (const CampaignSaveError& error) {
        fatal(error.what());
    }
}

void CampaignSlotRepository::erase(Int slot)
{
    dataStore_->remove(key(slot));
}

std::shared_ptr<CampaignSlotPersisting> CampaignSlotRepository::persistence(Int slot, const VXMMap& campaign) const
{
    requireSlotIndex(slot);
    return std::make_shared<BoundCampaignSlotPersistence>(*this, slot, campaign);
}

std::string CampaignSlotRepository::key(Int slot) const
{
    requireSlotIndex(slot);
    return fmt::format("{}.{}", keyPrefix_, slot);
}

}  // namespace vxm
