#include "Platform/base/Text.h"
#include "Platform/base/Utility.h"
#include "VXMMapCore/model/MapUnits.h"
#include "VXMMapCore/validation/DefinitionValidation.h"
#include "VXMMapCore/validation/FieldCheck.h"

namespace vxm {

namespace {

constexpr double maximumSpreadDegrees = 45;
constexpr std::string_view retreatFireMessage = "Firing while retreating requires the reverse maneuver.";

// Values are judged in the form that the game computes with, where a huge one overflows and a tiny one vanishes.

bool isPositiveLength(double cells)
{
    return isFinitePositive(MapUnits::points(cells));
}

bool isNonNegativeLength(double cells)
{
    return isFiniteNonNegative(MapUnits::points(cells));
}

bool isSpeed(double cellsPerSecond)
{
    const double speed = MapUnits::points(cellsPerSecond);
    return speed > 0 && isFinitePositive(speed * speed);
}

bool isTurnRate(double degreesPerSecond)
{
    return isFinitePositive(radians(degreesPerSecond));
}

bool isVisionCone(Int degrees)
{
    return degrees >= 1 && degrees <= 360;
}

bool canFireAsConfigured(const MapMobileMobConfiguration& mobile)
{
    return !mobile.fireWhileRetreating || mobile.retreatManeuver == MobRetreatManeuver::reverse;
}

void validateBaseline(const MapMobileMobConfiguration& mobile, const FieldCheck& check)
{
    check(isNonNegativeLength(mobile.patrolRadius) && mobile.patrolRadius == std::floor(mobile.patrolRadius),
          "patrolRadius", "Patrol radius must be a whole number of units of zero or greater.");
    check(isFiniteNonNegative(mobile.patrolDwell), "patrolDwell",
          "Patrol dwell must be a finite number of seconds of zero or greater.");
    check(isFiniteNonNegative(mobile.giveUpTime), "giveUpTime",
          "Give-up time must be a finite number of seconds of zero or greater.");
    check(isSpeed(mobile.patrolSpeed), "patrolSpeed",
          "Patrol speed must be a finite number of units per second greater than zero.");
    check(isSpeed(mobile.chaseSpeed), "chaseSpeed",
          "Chase speed must be a finite number of units per second greater than zero.");
    check(isNonNegativeLength(mobile.standoffDistance), "standoffDistance",
          "Standoff distance must be a finite number of units of zero or greater.");
    check(isSpeed(mobile.reverseSpeed), "reverseSpeed",
          "Reverse speed must be a finite number of units per second greater than zero.");
    check(canFireAsConfigured(mobile), "fireWhileRetreating", retreatFireMessage);
    check(isVisionCone(mobile.visionConeDegrees), "visionConeDegrees",
          "Vision cone must be between 1 and 360 degrees.");
    check(isTurnRate(mobile.turnRate), "turnRate",
          "Turn rate must be a finite number of degrees per second greater than zero.");
}

void validateBaseline(const MapMobPersonaConfiguration& persona, const FieldCheck& check)
{
    check(isPositiveLength(persona.visionDistance), "visionDistance",
          "Vision distance must be a finite number of units greater than zero.");
    check(isFiniteNonNegative(persona.acquisitionDelay), "acquisitionDelay",
          "Acquisition delay must be a finite number of seconds of zero or greater.");
    if (persona.archetype.mobile)
        validateBaseline(*persona.archetype.mobile, check);
}

void validateCombat(const MapMobDefinitionConfiguration& combat, const FieldCheck& check)
{
    check(combat.hitPoints >= 1, "hitPoints", "Hit points must be 1 or greater.");
    check(isPositiveLength(combat.firingRange), "firingRange",
          "Firing range must be a finite number of units greater than zero.");
    check(isFinitePositive(combat.fireInterval), "fireInterval",
          "Fire interval must be a finite number of seconds greater than zero.");
    check(combat.spreadDegrees >= 0 && combat.spreadDegrees <= maximumSpreadDegrees, "spreadDegrees",
          "Spread must be between 0 and 45 degrees.");
    check(isPositiveLength(combat.hitboxRadius), "hitboxRadius",
          "Hitbox radius must be a finite number of units greater than zero.");
}

void validateEffective(const MapMobileMobConfiguration& mobile, double firingRange, const FieldCheck& check)
{
    check(isNonNegativeLength(mobile.standoffDistance) && mobile.standoffDistance < firingRange, "standoffDistance",
          "Effective standoff distance must be a finite number of units of zero or greater and less than the firing "
          "range.");
    check(isSpeed(mobile.reverseSpeed), "reverseSpeed",
          "Effective reverse speed must be a finite number of units per second greater than zero.");
    check(canFireAsConfigured(mobile), "fireWhileRetreating", retreatFireMessage);
    check(isNonNegativeLength(mobile.patrolRadius), "patrolRadius",
          "Effective patrol radius must be a finite number of units of zero or greater.");
    check(isFiniteNonNegative(mobile.patrolDwell), "patrolDwell",
          "Effective patrol dwell must be a finite number of seconds of zero or greater.");
    check(isFiniteNonNegative(mobile.giveUpTime), "giveUpTime",
          "Effective give-up time must be a finite number of seconds of zero or greater.");
    check(isSpeed(mobile.patrolSpeed), "patrolSpeed",
          "Effective patrol speed must be a finite number of units per second greater than zero.");
    check(isSpeed(mobile.chaseSpeed), "chaseSpeed",
          "Effective chase speed must be a finite number of units per second greater than zero.");
    check(isVisionCone(mobile.visionConeDegrees), "visionConeDegrees",
          "Effective vision cone must be between 1 and 360 degrees.");
    check(isTurnRate(mobile.turnRate), "turnRate",
          "Effective turn rate must be a finite number of degrees per second greater than zero.");
}

void validateEffective(const MapMobConfiguration& mob, const FieldCheck& check)
{
    check(isPositiveLength(mob.visionDistance), "visionDistance",
          "Effective vision distance must be a finite number of units greater than zero.");
    check(isFiniteNonNegative(mob.acquisitionDelay), "acquisitionDelay",
          "Effective acquisition delay must be a finite number of seconds of zero or greater.");
    check(mob.firingRange <= mob.visionDistance, "firingRange",
          "Firing range must not exceed the effective vision distance.");
    if (mob.archetype.mobile)
        validateEffective(*mob.archetype.mobile, mob.firingRange, check);
}

}  // namespace

PersonaTable validatePersonas(const VXMMap& map)
{
    PersonaTable personas;
    for (std::size_t index = 0; index < map.personas.size(); ++index) {
        const MapMobPersona& persona = map.personas[index];
        const FieldCheck check(MapError::invalidMobPersonaField,
                               persona.id.empty() ? fmt::format("personas[{}]", index) : persona.id.str());
        check(!text::isBlank(persona.id.str()), "id", "ID must not be empty.");
        if (!personas.emplace(persona.id, &persona).second)
            throw MapError::duplicateMobPersonaID(persona.id.str());
        check.displayName(persona.displayName);
        validateBaseline(persona.configuration, check);
    }
    return personas;
}

IdentifierSet validateMobs(const VXMMap& map, const MapImageDimensionTable& imageDimensions,
                           const PersonaTable& personas)
{
    IdentifierSet ids;
    for (const MapMob& mob : map.mobs) {
        if (!ids.insert(mob.id).second)
            throw MapError::duplicateMobID(mob.id.str());

        const FieldCheck check(MapError::invalidMobField, mob.id.str());
        check.displayName(mob.displayName);
        check.sourceRectangle("mob", mob.x, mob.y, validatedDimensions(imageDimensions, mob.imagePath, "mob"));
        validateCombat(mob.configuration, check);

        const auto* persona = lookup(personas, mob.personaID);
        if (!persona)
            check.fail("personaID", fmt::format("Unknown persona ID '{}'.", mob.personaID));
        validateEffective(mob.resolvedConfiguration(**persona), check);
    }
    return ids;
}

}  // namespace vxm
