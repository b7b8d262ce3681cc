#include "Platform/base/Files.h"
#include "Platform/base/PreferenceStore.h"
#include "VXMMapCore/model/VXMMap.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignCheckpointCodec.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignSlotRepository.h"
#include "tests/support/ErrorText.h"

#include <gtest/gtest.h>

namespace vxm {
namespace {

using enum UpgradeTrack;
using Record = CampaignCheckpoint;

constexpr Uuid first{0, 0xA};
constexpr Uuid last{0, 0xB};
const VXMMap campaign{.id = {0, 1}, .levels = {{.id = first}, {.id = last}}};

const Record record{campaign.id,
                    {{{durability, 1}, {damage, 2}, {damage, 1}}, 1, 2, 934.5},
                    Record::PostCompletion{{first, 412.25, 7, 9, 5}}};
const std::string json =
    R"({"campaignID":"00000000-0000-0000-0000-000000000001","progression":{"campaignElapsedTime":934.5,)"
    R"("ownedUpgrades":[{"tier":1,"track":"damage"},{"tier":2,"track":"damage"},{"tier":1,"track":"durability"}],)"
    R"("upgradeFragmentCount":2,"upgradePoints":1},"state":{"postCompletion":{"_0":{)"
    R"("completedLevelID":"00000000-0000-0000-0000-00000000000A","elapsedTime":412.25,"enemiesKilled":7,)"
    R"("fragmentCountBeforeConversion":5,"totalEnemies":9}}}})";

Bytes edited(std::string_view from, std::string_view to)
{
    return Bytes(std::string(json).replace(json.find(from), from.size(), to));
}

TEST(CampaignCheckpointCodec, KeepsTheStoredForm)
{
    EXPECT_EQ(encodeCheckpoint(record).view(), json);
    EXPECT_EQ(decodeCheckpoint(edited(R"("state":{)", R"("state":{"later":1,)")), record);
    for (const Record::State& state : {Record::State(Record::Ready{first}), Record::State(Record::Completed{last})}) {
        const Record other{campaign.id, {}, state};
        EXPECT_EQ(decodeCheckpoint(encodeCheckpoint(other)), other);
    }
}

TEST(CampaignCheckpoint, NamesTheFirstFault)
{
    const std::string progression = "Campaign save slot 2 has invalid progression: ";
    const std::string state = "Campaign save slot 2 has invalid state: ";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"damage", "Shield", "Unknown upgrade track 'Shield'"},
        {"postCompletion", "other", "Invalid number of keys found, expected one."},
        {R"("state":{)", R"("state":{"ready":{},)", "Invalid number of keys found, expected one."},
        {"0001", "0002",
         "Campaign save slot 2 belongs to campaign 00000000-0000-0000-0000-000000000002, expected " +
             campaign.id.str()},
        {R"(Points":1)", R"(Points":-1)", progression + "upgrade points cannot be negative"},
        {R"(Count":2)", R"(Count":3)", progression + "fragment remainder must be in 0...2"},
        {"934.5", "28800", progression + "campaign elapsed time must be finite and in 0..<28800.0"},
        {"damage", "energy", progression + "- Owned upgrade DAMAGE tier 2 is missing prerequisite DAMAGE tier 1"},
        {"412.25", "-1", state + "completion elapsed time must be finite and nonnegative"},
        {"412.25", "935", state + "completion elapsed time exceeds total campaign elapsed time"},
        {R"(Killed":7)", R"(Killed":10)", state + "completion enemy counts are invalid"},
        {R"(Conversion":5)", R"(Conversion":4)", state + "completion fragment receipt disagrees with progression"},
        {"000A", "000c", state + "completed level 00000000-0000-0000-0000-00000000000C is missing"},
        {R"("postCompletion")", R"("completed":{"finalLevelID":")" + first.str() + R"("},"other")",
         state + "completed state does not reference the final campaign level"},
    };
    for (const auto& [from, to, message] : cases) {
        const Bytes bytes = edited(from, to);
        EXPECT_EQ(test::errorText([&bytes] { decodeCheckpoint(bytes).validate(campaign, 1); }), message);
    }
}

TEST(CampaignSlotRepository, ARecordThatCannotBeUsedCountsAsEmptyAndIsKept)
{
    const auto store = std::make_shared<InMemoryCampaignSlotDataStore>();
    store->set(Bytes("{"), "campaign-save-slot.0");
    store->set(edited("0001", "0002"), "campaign-save-slot.1");
    store->set(edited("412.25", "null"), "campaign-save-slot.2");
    store->set(Bytes(json), "campaign-save-slot.3");

    const CampaignSlotSummaries expected{
        {0}, {1}, {2}, {3, CampaignSlotSummary::PostCompletion{1, 2}, record.progression}};
    EXPECT_EQ(CampaignSlotRepository(store).summaries(campaign), expected);
    EXPECT_EQ(store->dataByKey().size(), 4u);
}

TEST(CampaignSlotRepository, RecordsAmongThePreferencesOutliveTheProcess)
{
    const TemporaryDirectory folder;
    const auto reopened = [&] {
        const auto preferences = std::make_shared<FilePreferenceStore>(folder.path() / "settings");
        return CampaignSlotRepository(std::make_shared<UserDefaultsCampaignSlotDataStore>(preferences));
    };
    reopened().save(record, 0, campaign);
    reopened().persistence(3, campaign)->persist(record);
    reopened().erase(0);
    EXPECT_FALSE(reopened().load(0, campaign));
    EXPECT_EQ(reopened().load(3, campaign), record);
}

}  // namespace
}  // namespace vxm
