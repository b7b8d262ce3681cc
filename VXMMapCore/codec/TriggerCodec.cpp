#include "VXMMapCore/codec/TriggerCodec.h"

#include "Platform/base/Text.h"
#include "VXMMapCore/codec/FieldReader.h"

#include <algorithm>

namespace vxm {
namespace {

using ActionType = MapTriggerAction::ActionType;

void refuseUnknownKeys(const FieldReader& fields, std::span<const std::string_view> acceptedKeys,
                       std::string_view message)
{
    const std::vector<std::string_view> unknown = fields.unknownKeys(acceptedKeys);
    if (!unknown.empty())
        fields.fail(std::ranges::min(unknown, text::Less()), message);
}

std::set<MapCell> decodeRegion(const FieldReader& fields)
{
    const std::vector<MapCell> cells =
        fields.required("cells", "Expected an array of cells with integer x and y.", [](JsonValue list) {
            return decodeList(list, {}, [](JsonValue cell, const FieldPath&) { return decodeCell(cell); });
        });
    std::set<MapCell> region;
    for (const MapCell cell : cells) {
        if (!region.insert(cell).second)
            fields.fail("cells",
                        fmt::format("Trigger cells must be unique; {},{} appears more than once.", cell.x, cell.y));
    }
    return region;
}

}  // namespace

MapTriggerSpawn decodeTriggerSpawn(JsonValue value, const FieldPath& path)
{
    const FieldReader fields(value, MapError::invalidTriggerField, path.orFallback("trigger spawn"));
    return {fields.string("mobID"), fields.cell(), fields.facing()};
}

MapTriggerAction decodeTriggerAction(JsonValue value, const FieldPath& path, const FieldPath& triggerPath)
{
    const FieldReader fields(value, MapError::invalidTriggerField, triggerPath.orFallback("trigger"), "action.");
    const auto type = fields.word<ActionType>("type", "trigger action type");
    const std::string_view payloadKey = type == ActionType::enemySpawns ? "spawns" : "message";
    refuseUnknownKeys(fields, rawValueList("type", payloadKey),
                      fmt::format("Unexpected field for trigger action type '{}'.", rawValue(type)));

    if (type == ActionType::managerMessage)
        return MapTriggerAction::managerMessage(std::string(fields.string(payloadKey)));
    return MapTriggerAction::enemySpawns(fields.required(
        payloadKey, "Expected an array of enemy spawns.",
        [&](JsonValue list) { return decodeList(list, FieldPath(path, payloadKey), decodeTriggerSpawn); }));
}

MapTrigger decodeTrigger(JsonValue value, const FieldPath& path)
{
    const FieldReader fields(value, MapError::invalidTriggerField, path.orFallback("trigger"));
    MapTrigger trigger{.id = fields.uuid("id"), .cells = decodeRegion(fields)};
    trigger.action = fields.required("action", "Expected a trigger action object.", [&](JsonValue action) {
        return decodeTriggerAction(action, FieldPath(path, "action"), path);
    });
    refuseUnknownKeys(fields, rawValueList("id", "cells", "action"), "Unexpected field.");
    return trigger;
}

void encode(JsonWriter& writer, const MapTriggerSpawn& spawn)
{
    writer.object([&] {
        encode(writer.key("facing"), spawn.facing);
        encode(writer.key("mobID"), spawn.mobID);
        encodeCoordinates(writer, spawn.cell);
    });
}

void encode(JsonWriter& writer, const MapTriggerAction& action)
{
    writer.object([&] {
        if (action.isEnemySpawns())
            encodeList(writer.key("spawns"), action.spawns());
        else
            writer.key("message").string(action.message());
        encode(writer.key("type"), action.type());
    });
}

void encode(JsonWriter& writer, const MapTrigger& trigger)
{
    writer.object([&] {
        encode(writer.key("action"), trigger.action);
        encodeList(writer.key("cells"), trigger.cells);
        encode(writer.key("id"), trigger.id);
    });
}

}  // namespace vxm
