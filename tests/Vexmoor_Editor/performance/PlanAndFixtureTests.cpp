#include "Vexmoor_Editor/performance/PerformanceExecutionPlan.h"
#include "Vexmoor_Editor/performance/PerformanceFixtures.h"

#include <gtest/gtest.h>

namespace vxm {
namespace {

using enum PerformanceAutorunScenario;
using Selection = PerformanceRenderSelection;

TEST(ExecutionPlan, smokePlaysEachScenarioOnceUnderTheRigSelection)
{
    const Selection custom = Selection::custom({{2}, BloomResolution::off, BloomResolution::quarter});
    const auto passes = PerformanceAutorunPass::executionPlan(PerformanceRunMode::smoke, custom, 2);
    ASSERT_EQ(passes.size(), 7u);
    for (std::size_t index = 0; index < passes.size(); ++index)
        EXPECT_EQ(passes[index],
                  (PerformanceAutorunPass{allPerformanceAutorunScenarios[index], "baseline", 0, custom}));
}

TEST(ExecutionPlan, characterizeAddsCandidatesAndAnchors)
{
    const Selection recommended = Selection::recommended();
    const auto passes = PerformanceAutorunPass::executionPlan(PerformanceRunMode::characterize, recommended, 2);
    ASSERT_EQ(passes.size(), 41u);
    EXPECT_EQ(passes[20], (PerformanceAutorunPass{interfaceTransitions, "baseline", 2, recommended}));
    const Selection reducedGeometry = Selection::custom({{2}, BloomResolution::half, BloomResolution::off});
    EXPECT_EQ(passes[21], (PerformanceAutorunPass{representativeCombat, "reduced-geometry", 0, reducedGeometry}));
    EXPECT_EQ(passes[22], (PerformanceAutorunPass{movingRendering, "reduced-geometry", 0, reducedGeometry}));
    EXPECT_EQ(passes[26], (PerformanceAutorunPass{movingRendering, "reduced-geometry", 2, reducedGeometry}));
    EXPECT_EQ(passes[27].configurationID, "reduced-bloom");
    EXPECT_EQ(passes[27].renderSelection, Selection::custom({{1}, BloomResolution::off, BloomResolution::off}));
    EXPECT_EQ(passes[33].renderSelection, Selection::custom({{2}, BloomResolution::off, BloomResolution::off}));
    EXPECT_EQ(passes[39], (PerformanceAutorunPass{representativeCombat, "baseline", 3, recommended}));
    EXPECT_EQ(passes[40], (PerformanceAutorunPass{movingRendering, "baseline", 3, recommended}));

    const auto atScaleOne = PerformanceAutorunPass::executionPlan(PerformanceRunMode::characterize, recommended, 1);
    EXPECT_EQ(atScaleOne[21].renderSelection.configuration, RenderQualityConfiguration{})
        << "with one pixel-perfect divisor the reduced geometry is the baseline's";
    EXPECT_EQ(atScaleOne[21].renderSelection.kind, PerformanceRenderSelectionKind::custom);
}

TEST(ExecutionPlan, sustainedAlternatesTwoScenarios)
{
    const auto passes = PerformanceAutorunPass::executionPlan(PerformanceRunMode::sustained, Selection{}, 1);
    ASSERT_EQ(passes.size(), 96u);
    EXPECT_EQ(passes[94], (PerformanceAutorunPass{representativeCombat, "baseline", 47, Selection{}}));
    EXPECT_EQ(passes[95], (PerformanceAutorunPass{aiCongestionMaximum, "baseline", 47, Selection{}}));
    EXPECT_EQ(reducedGeometryDivisor(2, 6), 3);
    EXPECT_EQ(reducedGeometryDivisor(6, 6), 6);
}

TEST(Fixtures, describeTheirLevels)
{
    const PerformanceCampaignFixture& combat = PerformanceCampaignFixture::fixture(representativeCombat);
    EXPECT_EQ(&combat, &PerformanceCampaignFixture::fixture(representativeCombat)) << "built once";
    EXPECT_EQ(combat.identity, (PerformanceScenarioIdentity{"representative-combat", 3,
                                                            "representative-combat/v3:32x32:12-enemy:movement-fire"}));
    EXPECT_EQ(combat.campaignID.str(), "00000000-0000-0000-0000-00000000B101");
    EXPECT_EQ(combat.levelID.str(), "10000000-0000-0000-0000-00000000B101");
    EXPECT_EQ(combat.randomSeed, 45313u);
    EXPECT_EQ(combat.wallCells.size(), 132u);
    ASSERT_EQ(combat.enemySpawns.size(), 12u);
    const auto& mobs = PerformanceCampaignFixture::mobIdentifiers();
    EXPECT_EQ(combat.enemySpawns[0], MapEntityPlacement::mob(mobs[0], {3, 3}, MapFacing::upRight));
    EXPECT_EQ(combat.enemySpawns[3].id, mobs[0]);
    EXPECT_EQ(combat.enemySpawns[2].id, mobs[2]);

    const std::array<std::size_t, 7> walls{132, 136, 136, 136, 164, 132, 132};
    const std::array<std::size_t, 7> enemies{12, 16, 8, 16, 24, 16, 8};
    for (std::size_t index = 0; index < 7; ++index) {
        const auto& fixture = PerformanceCampaignFixture::fixture(allPerformanceAutorunScenarios[index]);
        EXPECT_EQ(fixture.wallCells.size(), walls[index]) << fixture.identity.name;
        EXPECT_EQ(fixture.enemySpawns.size(), enemies[index]) << fixture.identity.name;
        EXPECT_EQ(fixture.randomSeed, 0xB101u + index);
        EXPECT_EQ(fixture.playerHealthCapacity, 50);
    }

    const auto& expected = PerformanceCampaignFixture::fixture(aiCongestionExpected).enemySpawns;
    const auto& maximum = PerformanceCampaignFixture::fixture(aiCongestionMaximum).enemySpawns;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), maximum.begin()));
    const auto& burst = PerformanceCampaignFixture::fixture(combatBurst).enemySpawns;
    EXPECT_EQ(burst[1].facing, MapFacing::downRight) << "(10, 16) counts as y >= 16";
}

TEST(Fixtures, readTheirSeedsAsHexadecimal)
{
    EXPECT_EQ(fixtureSeed("B101"), 45313u);
    EXPECT_EQ(fixtureSeed("b107"), 0xB107u);
    for (const char* refused : {"0", "", "B10G", "10000000000000000", "-1"})
        EXPECT_FALSE(fixtureSeed(refused)) << refused;
}

TEST(DriveController, countsWholeCyclesFromTheMeasurement)
{
    PerformanceFixtureDriveController controller(PerformanceCampaignFixture::fixture(representativeCombat).driveScript);
    EXPECT_EQ(controller.cycleDuration(), 7);
    EXPECT_EQ(controller.completedCycleCount(100), 0) << "before the measurement";
    controller.measurementStartedAt = 12.0;
    EXPECT_EQ(controller.completedCycleCount(18.9), 0);
    EXPECT_EQ(controller.completedCycleCount(19.0), 1);
    EXPECT_EQ(controller.completedCycleCount(26.0), 2);
    EXPECT_EQ(PerformanceFixtureDriveController(PerformanceCampaignFixture::fixture(aiRoutingOverload).driveScript)
                  .cycleDuration(),
              9);

    EXPECT_TRUE(controller.segmentAt(0.5).isIdle()) << "the lead-in plays once";
    EXPECT_EQ(controller.segmentAt(1.5).driveAxis, 1);
    EXPECT_EQ(controller.segmentAt(3.5).turnAxis, 0.8);
    EXPECT_EQ(controller.segmentAt(8.5), controller.segmentAt(1.5)) << "then the cycle repeats";
}

TEST(DriveControllerDeathTest, stopsOnBadTimesAndScripts)
{
    PerformanceFixtureDriveController controller(PerformanceCampaignFixture::fixture(representativeCombat).driveScript);
    controller.measurementStartedAt = 12.0;
    EXPECT_DEATH(controller.completedCycleCount(11.9), "Performance drive cycle counter received an invalid attempt");
    const PerformanceFixtureDriveController idle({2, {{1, 0, 0, false}}});
    EXPECT_TRUE(idle.cycleSegments().empty());
    EXPECT_DEATH(idle.cycleDuration(), "Performance gameplay drive script has an invalid duration");
}

}  // namespace
}  // namespace vxm
