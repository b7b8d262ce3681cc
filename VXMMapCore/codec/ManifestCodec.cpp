#include "VXMMapCore/codec/ManifestCodec.h"

#include "VXMMapCore/codec/LevelCodec.h"
#include "VXMMapCore/codec/MobCodec.h"
#include "VXMMapCore/codec/PowerupCodec.h"
#include "VXMMapCore/codec/SettingsCodec.h"
#include "VXMMapCore/codec/TileCodec.h"

namespace vxm {
namespace {

JsonValue rootValue(const JsonObject& root, std::string_view key)
{
    const std::optional<JsonValue> value = root.find(key);
    if (!value)
        throw MapError::missingMapField(key);
    return *value;
}

/// Decodes a value that is reported as a whole, whatever is wrong inside it.
template <class Decode>
auto rootField(const JsonObject& root, std::string_view key, std::string_view expectation, Decode decode)
{
    try {
        return decode(rootValue(root, key));
    } catch (const JsonError&) {
        throw MapError::invalidMapField(key, expectation);
    }
}

template <class DecodeElement>
auto rootList(const JsonObject& root, std::string_view key, DecodeElement decodeElement)
{
    return decodeList(rootValue(root, key), FieldPath(key), decodeElement);
}

/// Slightly above the size of a usual manifest, so that tens of megabytes need not be moved while writing.
std::size_t estimatedSize(const VXMMap& map)
{
    constexpr std::size_t perPlacement = 120;
    constexpr std::size_t perEntity = 200;
    constexpr std::size_t perDefinition = 512;
    constexpr std::size_t perLevel = 16384;

    std::size_t size = perDefinition * (map.tiles.size() + map.personas.size() + map.mobs.size() + map.powerups.size() +
                                        map.soundEffects.size());
    for (const MapLevel& level : map.levels) {
        size += perLevel + perEntity * level.entities.size();
        for (const MapPlacement& placement : level.placements)
            size += perPlacement + placement.tileID.str().size();
    }
    return size;
}

VXMMap decodeDocument(const JsonReader& reader)
{
    const JsonObject root = reader.root().object();
    const Int schemaVersion = rootValue(root, "schemaVersion").integer();
    if (schemaVersion != VXMMap::supportedSchemaVersion)
        throw MapError::unsupportedSchemaVersion(schemaVersion);

    return {
        .id = rootField(root, "id", uuidExpectation, decodeUuid),
        .schemaVersion = schemaVersion,
        .tiles = rootList(root, "tiles", decodeTile),
        .personas = rootList(root, "personas", decodePersona),
        .mobs = rootList(root, "mobs", decodeMob),
        .powerups = rootList(root, "powerups", decodePowerup),
        .soundEffects =
            rootList(root, "soundEffects", [](JsonValue value, const FieldPath&) { return decodeSoundEffect(value); }),
        .levels = rootList(root, "levels", decodeLevel),
        .gameplay = rootField(root, "gameplay", "Expected complete gameplay configuration.", decodeGameplay),
        .kestrix =
            rootField(root, "kestrix", "Expected complete Kestrix gameplay and sound configuration.", decodeKestrix),
        .gameAudio = rootField(root, "gameAudio", "Expected complete menu, drone, and interface audio configuration.",
                               decodeGameAudio),
        .terminalFont = rootField(root, "terminalFont", WADFontPath::expectation, decodePath<WADFontPath>),
    };
}

void checkNumbers(std::initializer_list<double> numbers)
{
    for (const double number : numbers)
        JsonWriter::checkNumber(number);
}

}  // namespace

VXMMap decodeManifest(std::string_view json)
{
    return decodeDocument(JsonReader(json));
}

VXMMap decodeManifest(const Bytes& json)
{
    return decodeDocument(JsonReader(json));
}

std::string encodeManifest(const VXMMap& map)
{
    checkEncodable(map);
    JsonWriter writer;
    writer.reserve(estimatedSize(map));
    writer.object([&] {
        encode(writer.key("gameAudio"), map.gameAudio);
        encode(writer.key("gameplay"), map.gameplay);
        encode(writer.key("id"), map.id);
        encode(writer.key("kestrix"), map.kestrix);
        encodeList(writer.key("levels"), map.levels);
        encodeList(writer.key("mobs"), map.mobs);
        encodeList(writer.key("personas"), map.personas);
        encodeList(writer.key("powerups"), map.powerups);
        writer.key("schemaVersion").integer(map.schemaVersion);
        encodeList(writer.key("soundEffects"), map.soundEffects);
        encode(writer.key("terminalFont"), map.terminalFont);
        encodeList(writer.key("tiles"), map.tiles);
    });
    return writer.take();
}

void checkEncodable(const VXMMap& map)
{
    for (const MapTile& tile : map.tiles)
        checkKindRules(tile);
    for (const MapMobPersona& persona : map.personas) {
        for (const MapMobAIParameter parameter : allCases<MapMobAIParameter>())
            JsonWriter::checkNumber(persona.configuration.baseline(parameter).value_or(0));
    }
    for (const MapMob& mob : map.mobs) {
        const MapMobDefinitionConfiguration& combat = mob.configuration;
        checkNumbers({combat.firingRange, combat.fireInterval, combat.spreadDegrees, combat.hitboxRadius});
    }
    for (const MapLevel& level : map.levels)
        JsonWriter::checkNumber(level.parTime);

    const GameplayHUDConfiguration& hud = map.gameplay.hud;
    checkNumbers({hud.key.alpha, hud.flagMissing.alpha, hud.flagCollected.alpha});
    const KestrixConfiguration& tank = map.kestrix;
    checkNumbers({tank.forwardSpeed, tank.reverseSpeed, tank.turnSpeed, tank.throttleRampDuration, tank.fireInterval,
                  tank.projectileSpeed, tank.collisionRadius});
}

}  // namespace vxm
