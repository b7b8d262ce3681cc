#include "VXMMapCore/codec/ValueCodec.h"

namespace vxm {

Uuid decodeUuid(JsonValue value)
{
    const std::optional<Uuid> id = Uuid::parse(value.string());
    if (!id)
        throw JsonError(std::string(uuidExpectation));
    return *id;
}

Identifier decodeIdentifier(JsonValue value)
{
    return value.string();
}

MapCell decodeCell(JsonValue value)
{
    const JsonObject object = value.object();
    return {object.at("x").integer(), object.at("y").integer()};
}

AudioMixLevel decodeMixLevel(JsonValue value)
{
    const std::optional<AudioMixLevel> level = AudioMixLevel::fromRawValue(value.integer());
    if (!level)
        throw JsonError("Expected an integer percentage from 0 through 100.");
    return *level;
}

void encode(JsonWriter& writer, const Uuid& id)
{
    writer.string(id.str());
}

void encode(JsonWriter& writer, Identifier id)
{
    writer.string(id.str());
}

void encode(JsonWriter& writer, MapCell cell)
{
    writer.object([&] { encodeCoordinates(writer, cell); });
}

void encodeCoordinates(JsonWriter& writer, MapCell cell)
{
    writer.key("x").integer(cell.x);
    writer.key("y").integer(cell.y);
}

}  // namespace vxm
