#include "Vexmoor_Editor/editor/libraries/personas/PersonaFormInput.h"

#include "Platform/base/Utility.h"
#include "VXMMapCore/model/MapUnits.h"
#include "Vexmoor_Editor/editor/libraries/common/SpriteRules.h"

#include <tuple>

namespace vxm {
namespace {

using CombatMovement = std::tuple<double, MobRetreatPreference, MobRetreatManeuver, bool, double>;

template <class Input>
auto combatMovementOf(Input& form)
{
    return std::tie(form.standoffDistance, form.retreatPreference, form.retreatManeuver, form.fireWhileRetreating,
                    form.reverseSpeed);
}

struct Preset {
    MobCombatPreset name;
    CombatMovement values;
};

constexpr Preset presets[] = {
    {MobCombatPreset::brawler, {0.0, MobRetreatPreference::never, MobRetreatManeuver::turnAndDrive, false, 2.5}},
    {MobCombatPreset::soldier, {3.0, MobRetreatPreference::normal, MobRetreatManeuver::turnAndDrive, false, 2.5}},
    {MobCombatPreset::kiter, {6.0, MobRetreatPreference::eager, MobRetreatManeuver::reverse, true, 3.0}},
    {MobCombatPreset::coward, {6.0, MobRetreatPreference::eager, MobRetreatManeuver::turnAndDrive, false, 3.0}},
};

void check(bool holds, const std::string& message)
{
    if (!holds)
        throw PersonaFormError(message);
}

/// A huge value is finite as typed but not once snapped, so it is the result that is tested.
double validatedSnapped(double value, const std::string& name)
{
    const double snapped = MapUnits::roundedToPointGrid(value);
    check(std::isfinite(snapped), name + " must be a finite number.");
    return snapped;
}

double validatedPositiveSnapped(double value, const std::string& name)
{
    const double snapped = validatedSnapped(value, name);
    check(snapped > 0, name + " must be greater than zero after snapping to the nearest 1/16 unit.");
    return snapped;
}

double validatedNonNegativeSnapped(double value, const std::string& name)
{
    const double snapped = validatedSnapped(value, name);
    check(snapped >= 0, name + " must be zero or greater after snapping to the nearest 1/16 unit.");
    return snapped;
}

double validatedSeconds(double value, const std::string& name)
{
    check(std::isfinite(value) && value >= 0, name + " must be a finite number of seconds of zero or greater.");
    return value;
}

MapMobileMobConfiguration validatedMobileConfiguration(const PersonaFormInput& form)
{
    check(form.patrolRadius >= 0, "Patrol radius must be zero or greater.");
    // The members are initialised in order, which is also the order in which problems are reported.
    const MapMobileMobConfiguration mobile{
        .initialState = form.initialState,
        .targetLossBehavior = form.targetLossBehavior,
        .movementStyle = form.movementStyle,
        .patrolRadius = static_cast<double>(form.patrolRadius),
        .patrolDwell = validatedSeconds(form.patrolDwell, "Patrol dwell"),
        .giveUpTime = validatedSeconds(form.giveUpTime, "Give-up time"),
        .patrolSpeed = validatedPositiveSnapped(form.patrolSpeed, "Patrol speed"),
        .chaseSpeed = validatedPositiveSnapped(form.chaseSpeed, "Chase speed"),
        .standoffDistance = validatedNonNegativeSnapped(form.standoffDistance, "Preferred distance"),
        .retreatPreference = form.retreatPreference,
        .retreatManeuver = form.retreatManeuver,
        .fireWhileRetreating = form.fireWhileRetreating,
        .reverseSpeed = validatedPositiveSnapped(form.reverseSpeed, "Reverse speed"),
        .visionConeDegrees = form.visionConeDegrees,
        .turnRate = form.turnRate,
    };
    check(!form.fireWhileRetreating || form.retreatManeuver == MobRetreatManeuver::reverse,
          "Firing while retreating requires the reverse maneuver.");
    check(form.visionConeDegrees >= 1 && form.visionConeDegrees <= 360,
          "Vision cone must be between 1 and 360 degrees.");
    check(std::isfinite(form.turnRate) && form.turnRate > 0, "Turn rate must be a finite number greater than zero.");
    return mobile;
}

}  // namespace

std::string_view title(MobCombatPreset preset)
{
    return rawValueList("Custom", "Brawler", "Soldier", "Kiter", "Coward")[static_cast<std::size_t>(preset)];
}

PersonaFormInput::PersonaFormInput(const MapMobPersona& persona)
    : archetype(persona.configuration.archetype.kind()),
      visionDistance(persona.configuration.visionDistance),
      acquisitionDelay(persona.configuration.acquisitionDelay)
{
    const auto& mobile = persona.configuration.archetype.mobile;
    if (!mobile)
        return;
    initialState = mobile->initialState;
    targetLossBehavior = mobile->targetLossBehavior;
    movementStyle = mobile->movementStyle;
    patrolRadius = saturatingInt(mobile->patrolRadius);
    patrolDwell = mobile->patrolDwell;
    giveUpTime = mobile->giveUpTime;
    patrolSpeed = mobile->patrolSpeed;
    chaseSpeed = mobile->chaseSpeed;
    combatMovementOf(*this) = combatMovementOf(*mobile);
    visionConeDegrees = mobile->visionConeDegrees;
    turnRate = mobile->turnRate;
}

MobCombatPreset PersonaFormInput::temperament() const
{
    const Preset* match = findFirst(presets, [&](const Preset& row) { return row.values == combatMovementOf(*this); });
    return match ? match->name : MobCombatPreset::custom;
}

void PersonaFormInput::setTemperament(MobCombatPreset preset)
{
    if (const Preset* match = findFirst(presets, [&](const Preset& row) { return row.name == preset; }))
        combatMovementOf(*this) = match->values;
}

void PersonaFormInput::setRetreatManeuver(MobRetreatManeuver maneuver)
{
    retreatManeuver = maneuver;
    if (maneuver != MobRetreatManeuver::reverse)
        fireWhileRetreating = false;
}

MapMobPersonaConfiguration PersonaFormInput::validatedConfiguration() const
{
    MapMobPersonaConfiguration configuration;
    configuration.visionDistance = validatedPositiveSnapped(visionDistance, "Vision distance");
    configuration.acquisitionDelay = validatedSeconds(acquisitionDelay, "Acquisition delay");
    if (isMobile())
        configuration.archetype.mobile = validatedMobileConfiguration(*this);
    return configuration;
}

std::optional<std::string> PersonaFormInput::validationMessage(std::string_view displayName) const
{
    if (const InputProblem problem = displayNameProblem(displayName))
        return problem;
    try {
        validatedConfiguration();
        return std::nullopt;
    } catch (const PersonaFormError& error) {
        return error.what();
    }
}

}  // namespace vxm
