#include "VXMMapCore/codec/MobCodec.h"

#include "VXMMapCore/codec/FieldReader.h"

namespace vxm {
namespace {

using Kind = MapMobArchetype::Kind;

constexpr std::string_view objectExpectation = "Expected an object.";
constexpr std::string_view kindExpectation = "Expected mobile or turret.";

/// In the order in which a turret is searched for them.
constexpr auto mobileOnlyKeys =
    rawValueList("initialState", "targetLossBehavior", "movementStyle", "patrolRadius", "patrolDwell", "giveUpTime",
                 "patrolSpeed", "chaseSpeed", "standoffDistance", "retreatPreference", "retreatManeuver",
                 "fireWhileRetreating", "reverseSpeed", "visionConeDegrees", "turnRate");

void refuseUnknownFields(const FieldReader& fields, std::span<const std::string_view> acceptedKeys,
                         std::string_view fieldPrefix = {})
{
    const std::vector<std::string_view> unknown = fields.unknownKeys(acceptedKeys);
    if (!unknown.empty())
        fields.fail(fmt::format("{}{}", fieldPrefix, unknown.front()), "Unknown field.");
}

/// All words are read before the first number, which decides the error when several fields are wrong.
MapMobileMobConfiguration decodeMobile(const FieldReader& fields)
{
    MapMobileMobConfiguration mobile;
    mobile.initialState = fields.word<MobInitialState>("initialState", "initial state", "Expected idle or patrol.");
    mobile.targetLossBehavior = fields.word<MobTargetLossBehavior>("targetLossBehavior", "target-loss behavior",
                                                                   "Expected investigate or returnToPost.");
    mobile.movementStyle =
        fields.word<MobMovementStyle>("movementStyle", "movement style", "Expected cautious, ordinary, or reckless.");
    mobile.retreatPreference = fields.word<MobRetreatPreference>("retreatPreference", "retreat preference",
                                                                 "Expected never, reluctant, normal, or eager.");
    mobile.retreatManeuver =
        fields.word<MobRetreatManeuver>("retreatManeuver", "retreat maneuver", "Expected turnAndDrive or reverse.");
    mobile.patrolRadius = fields.number("patrolRadius");
    mobile.patrolDwell = fields.number("patrolDwell");
    mobile.giveUpTime = fields.number("giveUpTime");
    mobile.patrolSpeed = fields.number("patrolSpeed");
    mobile.chaseSpeed = fields.number("chaseSpeed");
    mobile.standoffDistance = fields.number("standoffDistance");
    mobile.fireWhileRetreating = fields.boolean("fireWhileRetreating");
    mobile.reverseSpeed = fields.number("reverseSpeed");
    mobile.visionConeDegrees = fields.integer("visionConeDegrees");
    mobile.turnRate = fields.number("turnRate");
    return mobile;
}

MapMobArchetype decodeArchetype(const FieldReader& fields, std::string_view mobileTurretMessage)
{
    if (fields.word<Kind>("kind", "mob kind", kindExpectation) == Kind::mobile)
        return {decodeMobile(fields)};
    for (const std::string_view key : mobileOnlyKeys) {
        if (fields.contains(key))
            fields.fail(key, mobileTurretMessage);
    }
    return MapMobArchetype::turret();
}

Kind decodeKind(JsonValue value)
{
    const std::optional<Kind> kind = fromRawValue<Kind>(value.string());
    if (!kind)
        throw JsonError(std::string(kindExpectation));
    return *kind;
}

/// Writes the fields that a persona's configuration and a resolved one have in common.
template <class Configuration>
void encodeBehaviorFields(JsonWriter& writer, const Configuration& configuration)
{
    encode(writer.key("kind"), configuration.archetype.kind());
    writer.key("visionDistance").number(configuration.visionDistance);
    writer.key("acquisitionDelay").number(configuration.acquisitionDelay);
    if (!configuration.archetype.mobile)
        return;

    const MapMobileMobConfiguration& mobile = *configuration.archetype.mobile;
    encode(writer.key("initialState"), mobile.initialState);
    encode(writer.key("targetLossBehavior"), mobile.targetLossBehavior);
    encode(writer.key("movementStyle"), mobile.movementStyle);
    writer.key("patrolRadius").number(mobile.patrolRadius);
    writer.key("patrolDwell").number(mobile.patrolDwell);
    writer.key("giveUpTime").number(mobile.giveUpTime);
    writer.key("patrolSpeed").number(mobile.patrolSpeed);
    writer.key("chaseSpeed").number(mobile.chaseSpeed);
    writer.key("standoffDistance").number(mobile.standoffDistance);
    encode(writer.key("retreatPreference"), mobile.retreatPreference);
    encode(writer.key("retreatManeuver"), mobile.retreatManeuver);
    writer.key("fireWhileRetreating").boolean(mobile.fireWhileRetreating);
    writer.key("reverseSpeed").number(mobile.reverseSpeed);
    writer.key("visionConeDegrees").integer(mobile.visionConeDegrees);
    writer.key("turnRate").number(mobile.turnRate);
}

/// Writes the fields that a mob's own configuration and a resolved one have in common.
template <class Configuration>
void encodeCombatFields(JsonWriter& writer, const Configuration& configuration)
{
    writer.key("hitPoints").integer(configuration.hitPoints);
    writer.key("firingRange").number(configuration.firingRange);
    writer.key("fireInterval").number(configuration.fireInterval);
    writer.key("spreadDegrees").number(configuration.spreadDegrees);
    writer.key("hitboxRadius").number(configuration.hitboxRadius);
}

}  // namespace

MapMobPersonaConfiguration decodePersonaConfiguration(JsonValue value, const FieldPath& subject)
{
    const FieldReader fields(value, MapError::invalidMobPersonaField, subject.orFallback("persona"));
    std::vector<std::string_view> acceptedKeys{"kind", "visionDistance", "acquisitionDelay"};
    acceptedKeys.insert(acceptedKeys.end(), mobileOnlyKeys.begin(), mobileOnlyKeys.end());
    refuseUnknownFields(fields, acceptedKeys);
    return {
        .archetype = decodeArchetype(fields, "Turret personas must not define mobile-only fields."),
        .visionDistance = fields.number("visionDistance"),
        .acquisitionDelay = fields.number("acquisitionDelay"),
    };
}

MapMobPersona decodePersona(JsonValue value, const FieldPath& path)
{
    FieldReader fields(value, MapError::invalidMobPersonaField, path.orFallback("persona"));
    refuseUnknownFields(fields, rawValueList("id", "displayName", "configuration"));
    MapMobPersona persona{.id = fields.string("id")};
    fields.nameSubject(persona.id);
    persona.displayName = fields.string("displayName");
    persona.configuration = fields.required("configuration", objectExpectation, [&](JsonValue configuration) {
        return decodePersonaConfiguration(configuration, fields.subject());
    });
    return persona;
}

MapMobAIModifiers decodeAIModifiers(JsonValue value, const FieldPath& subject)
{
    const FieldReader fields(value, MapError::invalidMobField, subject.orFallback("mob"), "aiModifiers.");
    MapMobAIModifiers modifiers;
    for (const JsonMember member : fields.object()) {
        const std::optional<MapMobAIParameter> parameter = fromRawValue<MapMobAIParameter>(member.key);
        if (!parameter)
            fields.fail(member.key, "Unknown AI parameter.");
        const std::optional<Int> percentage = member.value.asInteger();
        if (!percentage)
            fields.fail(member.key, "Expected a whole-number percentage.");
        if (*percentage == 0)
            fields.fail(member.key, "Zero modifiers must be omitted.");
        if (!MapMobAIModifiers::isInRange(*percentage))
            fields.fail(member.key, MapMobAIModifiers::outOfRangeMessage);
        modifiers.setPercentage(*percentage, *parameter);
    }
    return modifiers;
}

MapMobDefinitionConfiguration decodeMobDefinitionConfiguration(JsonValue value, const FieldPath& subject)
{
    const FieldReader fields(value, MapError::invalidMobField, subject.orFallback("mob"));
    refuseUnknownFields(
        fields, rawValueList("kind", "hitPoints", "firingRange", "fireInterval", "spreadDegrees", "hitboxRadius"),
        "configuration.");
    return {
        .archetype = fields.required("kind", kindExpectation, decodeKind),
        .hitPoints = fields.integer("hitPoints"),
        .firingRange = fields.number("firingRange"),
        .fireInterval = fields.number("fireInterval"),
        .spreadDegrees = fields.number("spreadDegrees"),
        .hitboxRadius = fields.number("hitboxRadius"),
    };
}

MapMob decodeMob(JsonValue value, const FieldPath& path)
{
    FieldReader fields(value, MapError::invalidMobField, path.orFallback("mob"));
    const Identifier id = fields.string("id");
    fields.nameSubject(id);
    const auto nested = [&](std::string_view key, auto decode) {
        return fields.required(key, objectExpectation,
                               [&](JsonValue object) { return decode(object, fields.subject()); });
    };
    return {
        .id = id,
        .displayName = std::string(fields.string("displayName")),
        .imagePath = fields.imagePath("imagePath"),
        .x = fields.integer("x"),
        .y = fields.integer("y"),
        .personaID = fields.string("personaID"),
        .aiModifiers = nested("aiModifiers", decodeAIModifiers),
        .configuration = nested("configuration", decodeMobDefinitionConfiguration),
        .soundEffects = fields.required("soundEffects", "Expected complete fire, hit, and death sound configuration.",
                                        decodeSoundIDs<MobSoundRole, MobSoundEffectsConfiguration>),
    };
}

MapMobConfiguration decodeMobConfiguration(JsonValue value, const FieldPath& path)
{
    const FieldReader fields(value, MapError::invalidMobField, path.orFallback("mob"));
    return {
        .archetype = decodeArchetype(fields, "Turrets must not define mobile-only fields."),
        .hitPoints = fields.integer("hitPoints"),
        .visionDistance = fields.number("visionDistance"),
        .acquisitionDelay = fields.number("acquisitionDelay"),
        .firingRange = fields.number("firingRange"),
        .fireInterval = fields.number("fireInterval"),
        .spreadDegrees = fields.number("spreadDegrees"),
        .hitboxRadius = fields.number("hitboxRadius"),
    };
}

void encode(JsonWriter& writer, const MapMobPersonaConfiguration& configuration)
{
    writer.object([&] { encodeBehaviorFields(writer, configuration); });
}

void encode(JsonWriter& writer, const MapMobPersona& persona)
{
    writer.object([&] {
        encode(writer.key("configuration"), persona.configuration);
        writer.key("displayName").string(persona.displayName);
        encode(writer.key("id"), persona.id);
    });
}

void encode(JsonWriter& writer, const MapMobAIModifiers& modifiers)
{
    writer.object([&] {
        for (const auto& [parameter, percentage] : modifiers.values())
            writer.key(rawValue(parameter)).integer(percentage);
    });
}

void encode(JsonWriter& writer, const MapMobDefinitionConfiguration& configuration)
{
    writer.object([&] {
        encode(writer.key("kind"), configuration.archetype);
        encodeCombatFields(writer, configuration);
    });
}

void encode(JsonWriter& writer, const MapMob& mob)
{
    writer.object([&] {
        encode(writer.key("aiModifiers"), mob.aiModifiers);
        encode(writer.key("configuration"), mob.configuration);
        writer.key("displayName").string(mob.displayName);
        encode(writer.key("id"), mob.id);
        encode(writer.key("imagePath"), mob.imagePath);
        encode(writer.key("personaID"), mob.personaID);
        encodeSoundIDs<MobSoundRole>(writer.key("soundEffects"), mob.soundEffects);
        encodeCoordinates(writer, {mob.x, mob.y});
    });
}

void encode(JsonWriter& writer, const MapMobConfiguration& configuration)
{
    writer.object([&] {
        encodeBehaviorFields(writer, configuration);
        encodeCombatFields(writer, configuration);
    });
}

}  // namespace vxm
