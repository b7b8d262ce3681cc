#include "VXMMapCore/codec/PowerupCodec.h"

#include "VXMMapCore/codec/FieldReader.h"

namespace vxm {

MapPowerupEffect decodePowerupEffect(JsonValue value, const FieldPath& subject)
{
    const FieldReader fields(value, MapError::invalidPowerupField, subject.orFallback("powerup effect"), "effect.");
    const auto kind = fields.word<MapPowerupEffect::Kind>("kind", "powerup effect kind");
    if (kind != MapPowerupEffect::Kind::upgradeFragment)
        return {kind, fields.integer("amount")};
    if (fields.contains("amount"))
        fields.fail("amount", "Upgrade fragments must not have an amount.");
    return MapPowerupEffect::upgradeFragment();
}

MapPowerup decodePowerup(JsonValue value, const FieldPath& path)
{
    FieldReader fields(value, MapError::invalidPowerupField, path.orFallback("powerup"));
    MapPowerup powerup{
        .id = fields.string("id"),
        .displayName = std::string(fields.string("displayName")),
        .imagePath = fields.imagePath("imagePath"),
        .x = fields.integer("x"),
        .y = fields.integer("y"),
    };
    fields.nameSubject(powerup.id);
    powerup.effect = fields.required("effect", "Expected a powerup effect object.",
                                     [&](JsonValue effect) { return decodePowerupEffect(effect, fields.subject()); });
    powerup.pickupSoundEffectID =
        fields.nullable("pickupSoundEffectID", "Expected a sound-effect definition ID or null.", decodeIdentifier);
    return powerup;
}

void encode(JsonWriter& writer, const MapPowerupEffect& effect)
{
    writer.object([&] {
        if (!effect.isUpgradeFragment())
            writer.key("amount").integer(effect.amount);
        encode(writer.key("kind"), effect.kind);
    });
}

void encode(JsonWriter& writer, const MapPowerup& powerup)
{
    writer.object([&] {
        writer.key("displayName").string(powerup.displayName);
        encode(writer.key("effect"), powerup.effect);
        encode(writer.key("id"), powerup.id);
        encode(writer.key("imagePath"), powerup.imagePath);
        encodeOrNull(writer.key("pickupSoundEffectID"), powerup.pickupSoundEffectID);
        encodeCoordinates(writer, {powerup.x, powerup.y});
    });
}

}  // namespace vxm
