#include "VXMMapCore/model/MapMob.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"
#include "VXMMapCore/model/MapError.h"

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

[[noreturn]] void refuse(const MapMob& mob, std::string_view field, std::string_view message)
{
    throw MapError::invalidMobField(mob.id.str(), field, message);
}

/// A parameter that applies to the persona, adjusted by the mob's modifier.
double effectiveValue(const MapMob& mob, const MapMobPersonaConfiguration& persona, MapMobAIParameter parameter)
{
    const std::optional<double> value = mob.aiModifiers.apply(persona, parameter);
    if (!value)
        fatal(fmt::format("Compatible persona is missing baseline for AI parameter '{}'", rawValue(parameter)));
    return *value;
}

void checkModifier(const MapMob& mob, const MapMobPersonaConfiguration& persona, MapMobAIParameter parameter)
{
    const std::string field = fmt::format("aiModifiers.{}", rawValue(parameter));
    const MapMobArchetype::Kind kind = mob.configuration.archetype;
    if (!MapMobAIModifiers::isInRange(mob.aiModifiers[parameter]))
        refuse(mob, field, MapMobAIModifiers::outOfRangeMessage);
    if (!applies(parameter, kind))
        refuse(mob, field, fmt::format("This AI parameter does not apply to {} mobs.", rawValue(kind)));

    const std::optional<double> baseline = persona.baseline(parameter);
    if (!baseline)
        fatal(fmt::format("Compatible persona is missing baseline for AI parameter '{}'", rawValue(parameter)));
    if (*baseline == 0)
        refuse(mob, field, "A zero persona baseline cannot be adjusted by percentage.");
}

MapMobArchetype resolvedArchetype(const MapMob& mob, const MapMobPersonaConfiguration& persona)
{
    if (!persona.archetype.mobile)
        return MapMobArchetype::turret();

    const auto effective = [&](MapMobAIParameter parameter) { return effectiveValue(mob, persona, parameter); };
    const double cone = effective(MapMobAIParameter::visionConeDegrees);
    if (std::abs(cone) >= 0x1p63)
        refuse(mob, "visionConeDegrees", "Expected a representable integer.");

    MapMobileMobConfiguration mobile = *persona.archetype.mobile;
    mobile.patrolRadius = effective(MapMobAIParameter::patrolRadius);
    mobile.patrolDwell = effective(MapMobAIParameter::patrolDwell);
    mobile.giveUpTime = effective(MapMobAIParameter::giveUpTime);
    mobile.patrolSpeed = effective(MapMobAIParameter::patrolSpeed);
    mobile.chaseSpeed = effective(MapMobAIParameter::chaseSpeed);
    mobile.standoffDistance = effective(MapMobAIParameter::standoffDistance);
    mobile.reverseSpeed = effective(MapMobAIParameter::reverseSpeed);
    mobile.visionConeDegrees = static_cast<Int>(cone);
    mobile.turnRate = effective(MapMobAIParameter::turnRate);
    return {mobile};
}

}  // namespace

MapMobConfiguration MapMob::resolvedConfiguration(const MapMobPersona& persona) const
{
    if (persona.id != personaID)
        refuse(*this, "personaID", fmt::format("The supplied persona does not match personaID '{}'.", personaID));
    if (persona.configuration.archetype.kind() != configuration.archetype)
        refuse(*this, "personaID", "The persona must be compatible with the mob archetype.");
    for (const auto& [parameter, percentage] : aiModifiers.values())
        checkModifier(*this, persona.configuration, parameter);

    return {
        .archetype = resolvedArchetype(*this, persona.configuration),
        .hitPoints = configuration.hitPoints,
        .visionDistance = effectiveValue(*this, persona.configuration, MapMobAIParameter::visionDistance),
        .acquisitionDelay = effectiveValue(*this, persona.configuration, MapMobAIParameter::acquisitionDelay),
        .firingRange = configuration.firingRange,
        .fireInterval = configuration.fireInterval,
        .spreadDegrees = configuration.spreadDegrees,
        .hitboxRadius = configuration.hitboxRadius,
    };
}

MapMobConfiguration MapMob::resolvedConfiguration(std::span<const MapMobPersona> personas) const
{
    const auto persona = std::ranges::find(personas, personaID, &MapMobPersona::id);
    if (persona == personas.end())
        refuse(*this, "personaID", fmt::format("Unknown persona ID '{}'.", personaID));
    if (std::ranges::count(personas, personaID, &MapMobPersona::id) > 1)
        throw MapError::duplicateMobPersonaID(personaID.str());
    return resolvedConfiguration(*persona);
}

bool MapMob::operator==(const MapMob& other) const
{
    return id == other.id && text::equal(displayName, other.displayName) && imagePath == other.imagePath &&
           x == other.x && y == other.y && personaID == other.personaID && aiModifiers == other.aiModifiers &&
           configuration == other.configuration && soundEffects == other.soundEffects;
}

}  // namespace vxm
