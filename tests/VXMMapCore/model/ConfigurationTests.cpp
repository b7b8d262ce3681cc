#include "VXMMapCore/model/MapUnits.h"
#include "VXMMapCore/model/MobRuntimeConfiguration.h"
#include "tests/support/ErrorText.h"
#include "tests/support/SampleCampaigns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vxm {
namespace {

using Parameter = MapMobAIParameter;
using test::errorText;

class MobResolution : public testing::Test {
protected:
    std::string failure(const MapMob& mob) const
    {
        return errorText([&] { return mob.resolvedConfiguration(personas); });
    }

    const VXMMap map = test::sampleCampaign();
    std::vector<MapMobPersona> personas = map.personas;
    MapMob scout = *map.mob("scout");
    MapMob turret = *map.mob("turret");
};

TEST_F(MobResolution, ScalesEachParameterByItsOwnPercentage)
{
    Int percentage = -25;
    for (const Parameter parameter : allCases<Parameter>())
        scout.aiModifiers.setPercentage(percentage++, parameter);
    const MapMobConfiguration resolved = scout.resolvedConfiguration(personas);
    const MapMobileMobConfiguration& mobile = *resolved.archetype.mobile;

    EXPECT_THAT((std::array{resolved.visionDistance, resolved.acquisitionDelay, mobile.patrolRadius, mobile.patrolDwell,
                            mobile.giveUpTime, mobile.patrolSpeed, mobile.chaseSpeed, mobile.standoffDistance,
                            mobile.reverseSpeed, mobile.turnRate}),
                testing::ElementsAre(6, 0.38, 2.31, 0.78, 3.95, 1.6, 3.24, 2.05, 1.245, 153));
    EXPECT_EQ(mobile.visionConeDegrees, 76);
}

TEST_F(MobResolution, UnmodifiedValuesTakeTheSameArithmetic)
{
    personas[1].configuration.acquisitionDelay = 0.007;
    turret.aiModifiers = MapMobAIModifiers({{Parameter::turnRate, 0}});
    EXPECT_EQ(turret.resolvedConfiguration(personas).acquisitionDelay, 0.007000000000000001);
    EXPECT_FALSE(turret.aiModifiers.apply(personas[1].configuration, Parameter::turnRate));
}

TEST_F(MobResolution, RefusesModifiersThatCannotApply)
{
    scout.aiModifiers.setPercentage(30, Parameter::turnRate);
    EXPECT_EQ(failure(scout),
              "Invalid mob field aiModifiers.turnRate for mob scout: Modifier must be between -25 and 25 percent.");
    turret.aiModifiers.setPercentage(5, Parameter::turnRate);
    EXPECT_EQ(
        failure(turret),
        "Invalid mob field aiModifiers.turnRate for mob turret: This AI parameter does not apply to turret mobs.");

    scout.aiModifiers.setPercentage(5, Parameter::turnRate);
    personas[0].configuration.archetype.mobile->turnRate = 0;
    EXPECT_THAT(failure(scout), testing::EndsWith("A zero persona baseline cannot be adjusted by percentage."));

    scout.aiModifiers.removeAll();
    personas[0].configuration.archetype.mobile->visionConeDegrees = intMax;
    EXPECT_THAT(failure(scout), testing::StartsWith("Invalid mob field visionConeDegrees"));
}

TEST_F(MobResolution, NeedsExactlyOneSuitablePersona)
{
    EXPECT_THAT(errorText([&] { return scout.resolvedConfiguration(personas[1]); }),
                testing::EndsWith("The supplied persona does not match personaID 'patroller'."));
    scout.personaID = "sentry";
    EXPECT_THAT(failure(scout), testing::EndsWith("The persona must be compatible with the mob archetype."));
    scout.personaID = "ghost";
    EXPECT_EQ(failure(scout), "Invalid mob field personaID for mob scout: Unknown persona ID 'ghost'.");
    personas.push_back(personas[1]);
    EXPECT_EQ(failure(turret), "Duplicate mob persona ID: sentry.");
}

TEST_F(MobResolution, RuntimeFormIsInPointsAndRadians)
{
    const MobileMobRuntimeConfiguration mobile{.initialState = MobInitialState::patrol,
                                               .patrolRadius = 48,
                                               .patrolDwell = 1,
                                               .giveUpTime = 5,
                                               .patrolSpeed = 32,
                                               .chaseSpeed = 64,
                                               .standoffDistance = 40,
                                               .reverseSpeed = 24,
                                               .visionHalfAngle = pi / 4,
                                               .turnRate = pi};
    EXPECT_EQ(MobRuntimeConfiguration::from(scout.resolvedConfiguration(personas)),
              (MobRuntimeConfiguration{{mobile}, 3, 128, 0.5, 96, 1.5, 5 * pi / 180, 7}));
    EXPECT_TRUE(MobRuntimeConfiguration::from(turret.resolvedConfiguration(personas)).archetype.isTurret());
    EXPECT_EQ(MapUnits::roundedToPointGrid(-0.03125), -0.0625);
}

TEST(KestrixConfiguration, DefaultsConvertToPointsAndRadians)
{
    EXPECT_EQ(KestrixConfiguration::defaultConfiguration().runtimeConfiguration(),
              (KestrixRuntimeConfiguration{10, 5, 72, 48, pi, 0.15, 0.4, 1, 288, 7}));
}

TEST(KestrixConfiguration, ReportsTheFirstUnplayableValue)
{
    const std::string notPositive = ": Expected a finite number greater than zero.";
    const std::string noHeadroom = ": The value cannot represent every supported upgrade tier.";
    const std::pair<KestrixConfiguration, std::string> cases[] = {
        {{.healthCapacity = intMax - 10, .fireInterval = std::nextafter(0.2, 1), .projectileDamage = intMax - 4}, ""},
        {{.healthCapacity = 0, .forwardSpeed = -1}, "healthCapacity: Expected an integer greater than zero."},
        {{.forwardSpeed = 1e308, .collisionRadius = std::nan("")}, "collisionRadius" + notPositive},
        {{.energyCapacity = intMax, .turnSpeed = 1e308}, "turnSpeed" + notPositive},
        {{.energyCapacity = intMax - 9, .fireInterval = 0.2}, "energyCapacity" + noHeadroom},
        {{.projectileDamage = intMax - 3}, "projectileDamage" + noHeadroom},
        {{.fireInterval = 0.2}, "fireInterval" + notPositive},
    };
    for (const auto& [tank, expected] : cases)
        EXPECT_EQ(errorText([&] { tank.validate(); }), expected.empty() ? "" : "Invalid map field kestrix." + expected);
}

TEST(GameplayHUDItemConfiguration, ChecksTheSpriteBeforeTheAlpha)
{
    const auto failure = [](GameplayHUDItemConfiguration item) {
        return errorText([&] { item.validate("key", {0, 16}); });
    };
    EXPECT_EQ(failure({15, 1}), "");
    EXPECT_EQ(failure({16, 2}), "Invalid map field key.spriteIndex: Expected a sprite index from 0 through 15.");
    for (const double alpha : {1.0000001, -0.5, std::nan("")})
        EXPECT_EQ(failure({0, alpha}), "Invalid map field key.alpha: Expected a finite number from 0 through 1.");
}

}  // namespace
}  // namespace vxm
