#include "VXMMapCore/codec/LevelCodec.h"

#include "VXMMapCore/codec/FieldReader.h"
#include "VXMMapCore/codec/TriggerCodec.h"

namespace vxm {
namespace {

constexpr std::string_view cellExpectation = "Expected a cell with integer x and y.";

// A placement's errors do not tell an absent key from a wrong value, nor one coordinate from the other.

/// A placement's four values, found in one pass over its members; of repeated keys, the first counts.
struct PlacementMembers {
    std::optional<JsonValue> tileID;
    std::optional<JsonValue> x;
    std::optional<JsonValue> y;
    std::optional<JsonValue> role;

    explicit PlacementMembers(const JsonObject& object)
    {
        for (const JsonMember member : object) {
            std::optional<JsonValue>* slot = memberSlot(member.key);
            if (slot && !*slot)
                *slot = member.value;
        }
    }

    std::optional<JsonValue>* memberSlot(std::string_view key)
    {
        if (key == "x")
            return &x;
        if (key == "y")
            return &y;
        if (key == "tileID")
            return &tileID;
        if (key == "role")
            return &role;
        return nullptr;
    }
};

std::string_view placementText(const FieldReader& fields, const std::optional<JsonValue>& value, std::string_view key)
{
    const std::optional<std::string_view> text = value.and_then(&JsonValue::asString);
    if (!text)
        fields.fail(key, "Missing or non-string value.");
    return *text;
}

Int placementCoordinate(const FieldReader& fields, const std::optional<JsonValue>& value)
{
    const std::optional<Int> coordinate = value.and_then(&JsonValue::asInteger);
    if (!coordinate)
        fields.fail("x/y", "Missing or non-integer value.");
    return *coordinate;
}

}  // namespace

MapPlacement decodePlacement(JsonValue value, const FieldPath& path)
{
    const FieldReader fields(value, MapError::invalidPlacementField, path.orFallback("placement"));
    const PlacementMembers members(fields.object());
    return {
        .tileID = placementText(fields, members.tileID, "tileID"),
        .x = placementCoordinate(fields, members.x),
        .y = placementCoordinate(fields, members.y),
        .role =
            fields.matchWord<MapPlacementRole>(placementText(fields, members.role, "role"), "role", "placement role"),
    };
}

MapEntityPlacement decodeEntity(JsonValue value, const FieldPath& path)
{
    const FieldReader fields(value, MapError::invalidEntityField, path.orFallback("entity"));
    MapEntityPlacement entity{.type = fields.word<MapEntityType>("kind", "entity kind"), .cell = fields.cell()};
    switch (entity.type) {
    case MapEntityType::mob:
        entity.id = fields.string("mobID");
        entity.facing = fields.facing();
        break;
    case MapEntityType::flag: break;
    case MapEntityType::powerup: entity.id = fields.string("powerupID"); break;
    case MapEntityType::key: entity.id = fields.string("keyWallID"); break;
    }
    return entity;
}

MapLevel decodeLevel(JsonValue value, const FieldPath& path)
{
    const FieldReader fields(value, MapError::invalidLevelField, path.orFallback("level"));
    const auto music = [&](std::string_view key) {
        return fields.optional(key, WADMusicPath::expectation, decodePath<WADMusicPath>);
    };
    const auto list = [&](std::string_view key, std::string_view expectation, auto decodeElement) {
        return fields.required(key, expectation, [&](JsonValue elements) {
            return decodeList(elements, FieldPath(path, key), decodeElement);
        });
    };
    return {
        .id = fields.uuid("id"),
        .width = fields.integer("width"),
        .height = fields.integer("height"),
        .parTime = fields.number("parTime"),
        .survivorCount = fields.required("survivorCount", "Expected a representable integer.", &JsonValue::integer),
        .floorImagePath = fields.nullable("floorImagePath", "Expected a root images directory PNG path or null.",
                                          decodePath<WADImagePath>),
        .idleMusicPath = music("idleMusicPath"),
        .fightMusicPath = music("fightMusicPath"),
        .placements = fields.required("placements", "Expected an array of placements.",
                                      [&](JsonValue elements) {
                                          return decodeBlockList(elements, FieldPath(path, "placements"),
                                                                 decodePlacement);
                                      }),
        .startCell = fields.required("startCell", cellExpectation, decodeCell),
        .entities = list("entities", "Expected an array of entity placements.", decodeEntity),
        .triggers = list("triggers", "Expected an array of triggers.", decodeTrigger),
        .exitCell = fields.optional("exitCell", cellExpectation, decodeCell),
        .briefingText = fields.optionalString("briefingText"),
        .onLevelStartManagerMessage = fields.optionalString("onLevelStartManagerMessage"),
    };
}

void encode(JsonWriter& writer, const MapPlacement& placement)
{
    writer.object([&] {
        encode(writer.key("role"), placement.role);
        encode(writer.key("tileID"), placement.tileID);
        encodeCoordinates(writer, placement.cell());
    });
}

void encode(JsonWriter& writer, const MapEntityPlacement& entity)
{
    writer.object([&] {
        if (entity.isMob())
            encode(writer.key("facing"), entity.facing);
        if (entity.isKey())
            encode(writer.key("keyWallID"), entity.id);
        encode(writer.key("kind"), entity.type);
        if (entity.isMob())
            encode(writer.key("mobID"), entity.id);
        if (entity.isPowerup())
            encode(writer.key("powerupID"), entity.id);
        encodeCoordinates(writer, entity.cell);
    });
}

void encode(JsonWriter& writer, const MapLevel& level)
{
    writer.object([&] {
        if (level.briefingText)
            writer.key("briefingText").string(*level.briefingText);
        encodeList(writer.key("entities"), level.entities);
        if (level.exitCell)
            encode(writer.key("exitCell"), *level.exitCell);
        if (level.fightMusicPath)
            encode(writer.key("fightMusicPath"), *level.fightMusicPath);
        encodeOrNull(writer.key("floorImagePath"), level.floorImagePath);
        writer.key("height").integer(level.height);
        encode(writer.key("id"), level.id);
        if (level.idleMusicPath)
            encode(writer.key("idleMusicPath"), *level.idleMusicPath);
        if (level.onLevelStartManagerMessage)
            writer.key("onLevelStartManagerMessage").string(*level.onLevelStartManagerMessage);
        writer.key("parTime").number(level.parTime);
        encodeList(writer.key("placements"), level.placements);
        encode(writer.key("startCell"), level.startCell);
        writer.key("survivorCount").integer(level.survivorCount);
        encodeList(writer.key("triggers"), level.triggers);
        writer.key("width").integer(level.width);
    });
}

}  // namespace vxm
