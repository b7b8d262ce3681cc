#include "Vexmoor_Editor/runtime/rules/UpgradeDraft.h"

#include <gtest/gtest.h>

namespace vxm {
namespace {

using enum UpgradeTrack;
using Failure = UpgradeDraftChangeFailure;

const KestrixRuntimeConfiguration baseline = KestrixConfiguration{}.runtimeConfiguration();

TEST(UpgradeDraft, SeventyPointsBuyEverything)
{
    UpgradeDraft draft{.startingPoints = 70};
    for (const UpgradeTrack track : allCases<UpgradeTrack>()) {
        while (const auto next = draft.adding(track))
            draft = *next;
        EXPECT_EQ(draft.adding(track).error(), Failure{Failure::Maximum{track}});
    }
    ASSERT_FALSE(draft.validationFailures());

    const UpgradeCommit commit = draft.commit(baseline);
    EXPECT_EQ(commit.resultingOwnedUpgrades.size(), 39u);
    EXPECT_EQ(commit.remainingPoints, 0);
    const PlayerStats& stats = commit.playerStats;
    EXPECT_EQ(stats.healthCapacity, 20);
    EXPECT_EQ(stats.energyCapacity, 15);
    EXPECT_EQ(stats.forwardSpeed, 108);
    EXPECT_EQ(stats.reverseSpeed, 84);
    EXPECT_EQ(stats.bulletDamage, 5);
    EXPECT_EQ(stats.fireInterval, 0.4 - 0.2);
    EXPECT_EQ(stats.assistHalfAngle, 0.2617993877991494);
    EXPECT_EQ(stats.radarTier, 2);
    EXPECT_EQ(stats.shieldRechargeDuration, 10.0);
}

TEST(PlayerStats, EquipmentIsAbsentUntilBought)
{
    const PlayerStats bare({}, baseline);
    EXPECT_FALSE(bare.assistHalfAngle);
    EXPECT_FALSE(bare.shieldRechargeDuration);

    const PlayerStats equipped({{shield, 1}, {autoAim, 1}}, baseline);
    EXPECT_EQ(equipped.assistHalfAngle, 0.08726646259971647);
    EXPECT_EQ(equipped.shieldRechargeDuration, 15.0);
}

TEST(UpgradeDraft, StagesAboveWhatIsOwnedAndUndoesOnlyWhatIsStaged)
{
    const UpgradeDraft start{{{damage, 1}}, 6};
    const UpgradeDraft once = start.adding(damage).value();
    const UpgradeDraft twice = once.adding(damage).value();
    EXPECT_EQ(twice.stagedUpgrades, (UpgradeSet{{damage, 2}, {damage, 3}}));
    EXPECT_EQ(twice.adding(radar).error(), (Failure{Failure::InsufficientPoints{{radar, 1}, 3, 1, 2}}));

    EXPECT_EQ(twice.undoing(damage).value(), once);
    EXPECT_EQ(once.undoing(damage).value(), start);
    EXPECT_EQ(start.undoing(damage).error(), Failure{Failure::NoPlannedUpgrade{damage}});
}

TEST(UpgradeDraft, ReportsEveryIssueInOrder)
{
    const std::pair<UpgradeDraft, std::string> cases[] = {
        {{{{autoAim, 2}, {damage, 2}, {driveSpeed, 5}}, 0},
         "- Owned upgrade DRIVE SPEED tier 5 is not in the catalog\n"
         "- Owned upgrade DAMAGE tier 2 is missing prerequisite DAMAGE tier 1\n"
         "- Owned upgrade AUTO-AIM tier 2 is missing prerequisite AUTO-AIM tier 1"},
        {{{}, -1, {{shield, 2}}},
         "- Upgrade draft starts with negative points: -1\n"
         "- Staged upgrade SHIELD tier 2 is missing prerequisite SHIELD tier 1"},
        {{{{radar, 1}}, 2, {{radar, 1}}},
         "- Staged upgrade RADAR tier 1 is already owned\n"
         "- Staged upgrades cost 3 points with only 2 available"},
        {{{}, 0, {{energy, 1}, {radar, 3}}}, "- Staged upgrade RADAR tier 3 is not in the catalog"},
    };
    for (const auto& [draft, description] : cases)
        EXPECT_EQ(draft.validationFailures().value().description(), description);
}

}  // namespace
}  // namespace vxm
