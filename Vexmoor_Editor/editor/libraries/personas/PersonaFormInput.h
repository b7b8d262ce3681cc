#pragma once

#include "Platform/base/Error.h"
#include "VXMMapCore/model/MapMobPersona.h"

#include <string_view>

namespace vxm {

/// A rule of the persona form that its input breaks.
class PersonaFormError : public Error {
public:
    using Error::Error;
};

/// A temperament: one setting of the five combat-movement fields, or `custom` for any other.
enum class MobCombatPreset { custom, brawler, soldier, kiter, coward };

constexpr auto rawValues(MobCombatPreset)
{
    return rawValueList("custom", "brawler", "soldier", "kiter", "coward");
}

std::string_view title(MobCombatPreset preset);

/// A persona as it is being edited. The mobile fields keep their values while the archetype is turret.
struct PersonaFormInput {
    MapMobArchetype::Kind archetype = MapMobArchetype::Kind::mobile;
    MobInitialState initialState = MobInitialState::patrol;
    MobTargetLossBehavior targetLossBehavior = MobTargetLossBehavior::investigate;
    MobMovementStyle movementStyle = MobMovementStyle::ordinary;
    Int patrolRadius = 4;
    double patrolDwell = 2;
    double giveUpTime = 2.5;
    double patrolSpeed = 3;
    double chaseSpeed = 4.5;
    double standoffDistance = 0;
    MobRetreatPreference retreatPreference = MobRetreatPreference::normal;
    MobRetreatManeuver retreatManeuver = MobRetreatManeuver::turnAndDrive;
    bool fireWhileRetreating = false;
    double reverseSpeed = 2.5;
    Int visionConeDegrees = 90;
    double visionDistance = 8;
    double turnRate = 180;
    double acquisitionDelay = 0.5;

    /// The values of a new persona.
    PersonaFormInput() = default;
    explicit PersonaFormInput(const MapMobPersona& persona);

    bool isMobile() const { return archetype == MapMobArchetype::Kind::mobile; }

    MobCombatPreset temperament() const;
    /// `custom` changes nothing.
    void setTemperament(MobCombatPreset preset);
    /// Only a reversing mob can go on firing.
    void setRetreatManeuver(MobRetreatManeuver maneuver);

    /// Snaps distances and speeds to whole points. Throws `PersonaFormError` for the first rule that is broken, even
    /// by a field that the form hides behind the retreat choices.
    MapMobPersonaConfiguration validatedConfiguration() const;
    std::optional<std::string> validationMessage(std::string_view displayName) const;

    bool operator==(const PersonaFormInput&) const = default;
};

}  // namespace vxm
