#include "Vexmoor_Editor/editor/libraries/personas/PersonaFormInput.h"

#include <gtest/gtest.h>

#include <functional>

namespace vxm {
namespace {

using Change = std::function<void(PersonaFormInput&)>;

TEST(PersonaFormInput, ReportsTheFirstBrokenRule)
{
    // Each row mends nothing and breaks one more rule, earlier than all before it.
    const std::pair<Change, std::string> rows[] = {
        {[](auto& f) { f.turnRate = 0; }, "Turn rate must be a finite number greater than zero."},
        {[](auto& f) { f.visionConeDegrees = 361; }, "Vision cone must be between 1 and 360 degrees."},
        {[](auto& f) { f.fireWhileRetreating = true; }, "Firing while retreating requires the reverse maneuver."},
        {[](auto& f) { f.reverseSpeed = 0.03; },
         "Reverse speed must be greater than zero after snapping to the nearest 1/16 unit."},
        {[](auto& f) { f.standoffDistance = -0.03125; },
         "Preferred distance must be zero or greater after snapping to the nearest 1/16 unit."},
        {[](auto& f) { f.chaseSpeed = 1e308; }, "Chase speed must be a finite number."},
        {[](auto& f) { f.patrolSpeed = std::nan(""); }, "Patrol speed must be a finite number."},
        {[](auto& f) { f.giveUpTime = infinity; },
         "Give-up time must be a finite number of seconds of zero or greater."},
        {[](auto& f) { f.patrolDwell = -1; }, "Patrol dwell must be a finite number of seconds of zero or greater."},
        {[](auto& f) { f.patrolRadius = -1; }, "Patrol radius must be zero or greater."},
        {[](auto& f) { f.acquisitionDelay = -1; },
         "Acquisition delay must be a finite number of seconds of zero or greater."},
        {[](auto& f) { f.visionDistance = 0; },
         "Vision distance must be greater than zero after snapping to the nearest 1/16 unit."},
    };
    PersonaFormInput form;
    EXPECT_EQ(form.validationMessage("Scout"), std::nullopt);
    for (const auto& [change, message] : rows) {
        change(form);
        EXPECT_EQ(form.validationMessage("Scout"), message);
    }
    EXPECT_EQ(form.validationMessage(" \n"), "Display name must not be empty.");
}

TEST(PersonaFormInput, SnapsDistancesButNotTimesAndIgnoresATurretsMobileFields)
{
    PersonaFormInput form;
    form.visionDistance = 8.04;
    form.acquisitionDelay = 0.013;
    form.standoffDistance = -0.03;
    form.patrolSpeed = 0.03125;
    const MapMobPersonaConfiguration stored = form.validatedConfiguration();
    EXPECT_EQ(stored.visionDistance, 8.0625);
    EXPECT_EQ(stored.acquisitionDelay, 0.013);
    EXPECT_EQ(stored.archetype.mobile->standoffDistance, 0);
    EXPECT_EQ(stored.archetype.mobile->patrolSpeed, 0.0625);

    form.archetype = MapMobArchetype::Kind::turret;
    form.turnRate = 0;
    EXPECT_EQ(form.validatedConfiguration(), (MapMobPersonaConfiguration{MapMobArchetype::turret(), 8.0625, 0.013}));
}

TEST(PersonaFormInput, KeepsAStoredPersonaButForTheFractionOfItsPatrolRadius)
{
    MapMobPersona persona{"kiter", "Kiter", {.visionDistance = 9, .acquisitionDelay = 0.25}};
    auto& mobile = persona.configuration.archetype.mobile;
    mobile = {MobInitialState::idle,
              MobTargetLossBehavior::returnToPost,
              MobMovementStyle::reckless,
              3,
              1,
              5,
              2,
              7,
              6,
              MobRetreatPreference::eager,
              MobRetreatManeuver::reverse,
              true,
              1.5,
              45,
              37.5};
    EXPECT_EQ(PersonaFormInput(persona).validatedConfiguration(), persona.configuration);

    mobile->patrolRadius = 3.75;
    EXPECT_EQ(PersonaFormInput(persona).patrolRadius, 3);
    mobile->patrolRadius = 1e300;
    EXPECT_EQ(PersonaFormInput(persona).patrolRadius, intMax);
}

TEST(PersonaFormInput, TemperamentFollowsTheCombatFields)
{
    PersonaFormInput form;
    EXPECT_EQ(form.temperament(), MobCombatPreset::custom);
    for (const MobCombatPreset preset : allCases<MobCombatPreset>()) {
        form.setTemperament(preset);
        EXPECT_EQ(form.temperament(), preset);
        EXPECT_EQ(form.validationMessage("Any"), std::nullopt);
    }

    form.setTemperament(MobCombatPreset::kiter);
    form.setTemperament(MobCombatPreset::custom);
    EXPECT_EQ(form.temperament(), MobCombatPreset::kiter);
    form.setRetreatManeuver(MobRetreatManeuver::turnAndDrive);
    EXPECT_EQ(form.temperament(), MobCombatPreset::coward);
    form.setRetreatManeuver(MobRetreatManeuver::reverse);
    EXPECT_EQ(form.temperament(), MobCombatPreset::custom);
}

}  // namespace
}  // namespace vxm
