#include "Vexmoor_Editor/frontend/campaign/CampaignCheckpointCodec.h"

#include "Platform/base/JsonReader.h"
#include "Platform/base/JsonWriter.h"

#include <algorithm>
#include <vector>

namespace vxm {

namespace {

constexpr std::string_view receiptKey = "_0";

void writeSeconds(JsonWriter& writer, std::string_view key, double seconds)
{
    JsonWriter::checkNumber(seconds);
    writer.key(key).number(seconds);
}

void writeProgression(JsonWriter& writer, const CampaignProgression& progression)
{
    std::vector upgrades(progression.ownedUpgrades.begin(), progression.ownedUpgrades.end());
    std::ranges::stable_sort(upgrades, {}, [](const UpgradeID& id) { return rawValue(id.track); });

    writeSeconds(writer, "campaignElapsedTime", progression.campaignElapsedTime);
    writer.key("ownedUpgrades").array(upgrades, [&](const UpgradeID& id) {
        writer.object([&] {
            writer.key("tier").integer(id.tier);
            writer.key("track").string(rawValue(id.track));
        });
    });
    writer.key("upgradeFragmentCount").integer(progression.upgradeFragmentCount);
    writer.key("upgradePoints").integer(progression.upgradePoints);
}

void writeReceipt(JsonWriter& writer, const CampaignCompletionReceipt& receipt)
{
    writer.key("completedLevelID").string(receipt.completedLevelID.str());
    writeSeconds(writer, "elapsedTime", receipt.elapsedTime);
    writer.key("enemiesKilled").integer(receipt.enemiesKilled);
    writer.key("fragmentCountBeforeConversion").integer(receipt.fragmentCountBeforeConversion);
    writer.key("totalEnemies").integer(receipt.totalEnemies);
}

void writeState(JsonWriter& writer, const CampaignCheckpoint::Ready& state)
{
    writer.key("ready").object([&] { writer.key("nextLevelID").string(state.nextLevelID.str()); });
}

void writeState(JsonWriter& writer, const CampaignCheckpoint::PostCompletion& state)
{
    writer.key("postCompletion").object([&] {
        writer.key(receiptKey).object([&] { writeReceipt(writer, state.receipt); });
    });
}

void writeState(JsonWriter& writer, const CampaignCheckpoint::Completed& state)
{
    writer.key("completed").object([&] { writer.key("finalLevelID").string(state.finalLevelID.str()); });
}

Uuid readUuid(JsonValue value)
{
    if (const auto id = Uuid::parse(value.string()))
        return *id;
    throw JsonError(fmt::format("'{}' is not a UUID", value.string()));
}

UpgradeID readUpgrade(JsonObject upgrade)
{
    const std::string_view name = upgrade.at("track").string();
    const auto track = fromRawValue<UpgradeTrack>(name);
    if (!track)
        throw JsonError(fmt::format("Unknown upgrade track '{}'", name));
    return {*track, upgrade.at("tier").integer()};
}

CampaignProgression readProgression(JsonObject object)
{
    CampaignProgression progression;
    for (const JsonValue upgrade : object.at("ownedUpgrades").array())
        progression.ownedUpgrades.insert(readUpgrade(upgrade.object()));
    progression.upgradePoints = object.at("upgradePoints").integer();
    progression.upgradeFragmentCount = object.at("upgradeFragmentCount").integer();
    progression.campaignElapsedTime = object.at("campaignElapsedTime").number();
    return progression;
}

CampaignCompletionReceipt readReceipt(JsonObject receipt)
{
    return {
        .completedLevelID = readUuid(receipt.at("completedLevelID")),
        .elapsedTime = receipt.at("elapsedTime").number(),
        .enemiesKilled = receipt.at("enemiesKilled").integer(),
        .totalEnemies = receipt.at("totalEnemies").integer(),
        .fragmentCountBeforeConversion = receipt.at("fragmentCountBeforeConversion").integer(),
    };
}

CampaignCheckpointState readState(JsonObject state)
{
    const auto ready = state.find("ready");
    const auto postCompletion = state.find("postCompletion");
    const auto completed = state.find("completed");
    if (ready.has_value() + postCompletion.has_value() + completed.has_value() == 1) {
        if (ready)
            return CampaignCheckpoint::Ready{readUuid(ready->object().at("nextLevelID"))};
        if (postCompletion)
            return CampaignCheckpoint::PostCompletion{readReceipt(postCompletion->object().at(receiptKey).object())};
        if (completed)
            return CampaignCheckpoint::Completed{readUuid(completed->object().at("finalLevelID"))};
    }
    throw JsonError("Invalid number of keys found, expected one.");
}

}  // namespace

Bytes encodeCheckpoint(const CampaignCheckpoint& checkpoint)
{
    JsonWriter writer(JsonWriter::Layout::compact);
    writer.object([&] {
        writer.key("campaignID").string(checkpoint.campaignID.str());
        writer.key("progression").object([&] { writeProgression(writer, checkpoint.progression); });
        writer.key("state").object(
            [&] { std::visit([&](const auto& state) { writeState(writer, state); }, checkpoint.state); });
    });
    return Bytes(writer.take());
}

CampaignCheckpoint decodeCheckpoint(const Bytes& json)
{
    const JsonReader reader(json.view());
    const JsonObject record = reader.root().object();
    return {readUuid(record.at("campaignID")), readProgression(record.at("progression").object()),
            readState(record.at("state").object())};
}

}  // namespace vxm
