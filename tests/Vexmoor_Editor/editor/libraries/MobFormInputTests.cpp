#include "Vexmoor_Editor/editor/libraries/mobs/AIAdjustment.h"
#include "Vexmoor_Editor/editor/libraries/mobs/MobFormInput.h"
#include "tests/support/SampleCampaigns.h"

#include <gtest/gtest.h>

#include <functional>

namespace vxm {
namespace {

using Kind = MapMobArchetype::Kind;
using enum MapMobAIParameter;

/// The patroller sees 8 units through a cone of 90 degrees, and stands off at 2.5; the sentry is a turret.
class MobForm : public testing::Test {
protected:
    MapMobileMobConfiguration& patroller() { return *personas.front().configuration.archetype.mobile; }

    std::vector<MapMobPersona> personas = *test::sampleCampaign().personas;
    MobFormInput form = MobFormInput::newMobDefault(personas);
};

TEST_F(MobForm, ReportsTheFirstBrokenRule)
{
    // Each row breaks one more rule, earlier than all before it.
    const std::pair<std::function<void()>, std::string> rows[] = {
        {[&] {
             patroller().visionConeDegrees = 360;
             form.aiModifiers.setPercentage(1, visionConeDegrees);
         },
         "Effective vision cone must be between 1 and 360 degrees."},
        {[&] { form.firingRange = 2.52; }, "Effective standoff distance must be less than firing range."},
        {[&] { personas.front().configuration.visionDistance = 2; },
         "Firing range must not exceed the effective vision distance."},
        {[&] {
             patroller().patrolRadius = 0;
             form.aiModifiers.setPercentage(5, patrolRadius);
         },
         "Invalid mob field aiModifiers.patrolRadius for mob mob-form-preview: A zero persona baseline cannot be "
         "adjusted by percentage."},
        {[&] { form.hitboxRadius = 0.03; },
         "Hitbox radius must be greater than zero after snapping to the nearest 1/16 unit."},
        {[&] { form.spreadDegrees = std::nan(""); }, "Spread must be between 0 and 45 degrees."},
        {[&] { form.fireInterval = 0; }, "Fire interval must be a finite number of seconds greater than zero."},
        {[&] { form.firingRange = 1e308; }, "Firing range must be a finite number of units."},
        {[&] { form.hitPoints = 0; }, "Hit points must be 1 or greater."},
        {[&] { form.archetype = Kind::turret; }, "Select a persona compatible with the mob archetype."},
        {[&] { form.personaID = "gone"; }, "Select a persona."},
    };
    EXPECT_EQ(form.validationMessage(personas), std::nullopt);
    for (const auto& [change, message] : rows) {
        change();
        EXPECT_EQ(form.validationMessage(personas), message);
    }
}

TEST_F(MobForm, StoresSnappedDistancesAndAcceptsTheLimits)
{
    form.firingRange = 4.04;
    form.spreadDegrees = 45;
    form.fireInterval = 0.001;
    form.hitboxRadius = 0.03125;
    EXPECT_EQ(form.validated(personas).configuration,
              (MapMobDefinitionConfiguration{Kind::mobile, 1, 4.0625, 0.001, 45, 0.0625}));

    form.aiModifiers.setPercentage(-25, visionDistance);
    form.firingRange = 6;
    EXPECT_EQ(form.validationMessage(personas), std::nullopt);
    form.firingRange = 6.0625;
    EXPECT_NE(form.validationMessage(personas), std::nullopt);
}

TEST_F(MobForm, TakesThePersonaThatSuitsItsArchetype)
{
    form.aiModifiers.setPercentage(10, chaseSpeed);
    form.archetype = Kind::turret;
    form.followArchetype(personas);
    EXPECT_EQ(form.personaID, Identifier("sentry"));
    EXPECT_TRUE(form.aiModifiers.isEmpty());

    personas.erase(personas.begin());
    form.archetype = Kind::mobile;
    form.followArchetype(personas);
    EXPECT_EQ(form.personaID, std::nullopt);
    EXPECT_EQ(MobFormInput::newMobDefault(personas).archetype, Kind::turret);
}

TEST_F(MobForm, DescribesEffectiveValues)
{
    patroller().patrolRadius = 0;
    const std::tuple<MapMobAIParameter, Int, std::string> rows[] = {
        {visionDistance, 10, "+10% → 8.8 units"},  {visionConeDegrees, -25, "-25% → 68°"},
        {visionConeDegrees, 0, "0% → 90°"},        {turnRate, -25, "-25% → 135°/sec"},
        {acquisitionDelay, -5, "-5% → 0.475 sec"}, {patrolRadius, 20, "0% → 0 units"},
    };
    for (const auto& [parameter, percentage, expected] : rows) {
        const MapMobAIModifiers modifiers({{parameter, percentage}});
        EXPECT_EQ(AIAdjustment(personas.front().configuration, modifiers, parameter).effectiveValueText(), expected);
    }
    EXPECT_EQ(AIAdjustment(personas.back().configuration, {}, turnRate).effectiveValueText(), "0% → Invalid");
}

}  // namespace
}  // namespace vxm
