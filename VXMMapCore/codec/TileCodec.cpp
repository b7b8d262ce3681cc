#include "VXMMapCore/codec/TileCodec.h"

#include "VXMMapCore/codec/FieldReader.h"

namespace vxm {
namespace {

using Kind = MapTileSource::Kind;

constexpr std::string_view flagExpectation = "Expected true or false.";

/// What one kind of tile refuses, as the message for each; an empty message means that the kind allows it.
struct KindRules {
    std::string_view notCollidable;
    std::string_view coordinates;
    std::string_view blocksVision;
};

KindRules rulesOf(Kind kind)
{
    switch (kind) {
    case Kind::staticTile: break;
    case Kind::autotile: return {.coordinates = "Autotiles must not define source coordinates."};
    case Kind::laser:
        return {"Laser blocks must be collidable.", "Laser tiles must not define source coordinates.",
                "Laser blocks must not block vision."};
    case Kind::keyWall: return {"Key walls must be collidable.", "Key walls must not define source coordinates."};
    case Kind::touchWall: return {"Touch walls must be collidable.", "Touch walls must not define source coordinates."};
    }
    return {};
}

MapTileSource decodeSource(const FieldReader& fields, const MapTile& tile)
{
    const Kind kind =
        fields.word<Kind>("kind", "tile kind", "Expected static, autotile, laser, keyWall, or touchWall.");
    if (kind == Kind::staticTile)
        return {kind, fields.integer("x"), fields.integer("y")};

    const KindRules rules = rulesOf(kind);
    if (!tile.collidable && !rules.notCollidable.empty())
        fields.fail("collidable", rules.notCollidable);
    if (fields.contains("x"))
        fields.fail("x", rules.coordinates);
    if (fields.contains("y"))
        fields.fail(kind == Kind::autotile ? "y" : "x", rules.coordinates);
    if (tile.blocksVision && !rules.blocksVision.empty())
        fields.fail("blocksVision", rules.blocksVision);
    return {kind};
}

}  // namespace

MapTile decodeTile(JsonValue value, const FieldPath& path)
{
    const FieldReader fields(value, MapError::invalidTileField, path.orFallback("tile"));
    MapTile tile{
        .id = fields.string("id"),
        .displayName = std::string(fields.string("displayName")),
        .imagePath = fields.imagePath("imagePath"),
        .collidable = fields.required("collidable", flagExpectation, &JsonValue::boolean),
        .blocksVision = fields.required("blocksVision", flagExpectation, &JsonValue::boolean),
    };
    tile.source = decodeSource(fields, tile);
    return tile;
}

void checkKindRules(const MapTile& tile)
{
    const KindRules rules = rulesOf(tile.source.kind);
    if (!tile.collidable && !rules.notCollidable.empty())
        throw MapError::invalidTileField(tile.id.str(), "collidable", rules.notCollidable);
    if (tile.blocksVision && !rules.blocksVision.empty())
        throw MapError::invalidTileField(tile.id.str(), "blocksVision", rules.blocksVision);
}

void encode(JsonWriter& writer, const MapTile& tile)
{
    checkKindRules(tile);
    writer.object([&] {
        writer.key("blocksVision").boolean(tile.blocksVision);
        writer.key("collidable").boolean(tile.collidable);
        writer.key("displayName").string(tile.displayName);
        encode(writer.key("id"), tile.id);
        encode(writer.key("imagePath"), tile.imagePath);
        encode(writer.key("kind"), tile.source.kind);
        if (tile.source.kind == Kind::staticTile)
            encodeCoordinates(writer, {tile.source.x, tile.source.y});
    });
}

}  // namespace vxm
