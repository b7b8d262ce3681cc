#include "Vexmoor_Editor/runtime/rules/CampaignClock.h"
#include "Vexmoor_Editor/runtime/rules/GameplayMusicReducer.h"
#include "Vexmoor_Editor/runtime/rules/LevelAttemptResult.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vxm {
namespace {

TEST(CampaignClock, ShowsMidnightOnlyAtTheDeadline)
{
    EXPECT_EQ(CampaignClock::format(0, -0.0), "16:00:00");
    EXPECT_EQ(CampaignClock::format(0, 3599.9), "16:59:59");
    EXPECT_EQ(CampaignClock::format(0.4, 28799.5), "23:59:59");
    EXPECT_EQ(CampaignClock::format(std::nextafter(0.5, 0), 28799.5), "23:59:59");
    EXPECT_EQ(CampaignClock::format(0.5, 28799.5), "00:00:00");
    EXPECT_DEATH(CampaignClock::format(1, 28799.5), "received 1.0 with 28799.5 committed");
}

TEST(DodezuroZizidudaAttempt, NeedsEveryRegisteredEnemyRammed)
{
    DodezuroZizidudaAttempt attempt(0);
    EXPECT_FALSE(attempt.isQualified());
    attempt.registerGroup(2);
    attempt.recordDestruction(true);
    EXPECT_FALSE(attempt.isQualified());
    attempt.recordDestruction(true);
    EXPECT_EQ(attempt.result(12.5, 5, 1), LevelAttemptResult(12.5, 2, 5, 1, true));

    attempt.registerGroup(2);
    attempt.recordDestruction(false);
    attempt.recordDestruction(true);
    EXPECT_FALSE(attempt.isQualified());
}

struct MusicStep {
    double seconds;
    bool fighting;
    float idle;
    float fight;
};

void expectMixes(std::initializer_list<MusicStep> steps)
{
    GameplayMusicReducer reducer;
    int number = 0;
    for (const MusicStep& step : steps) {
        const GameplayMusicMix mix = reducer.advance(step.seconds, step.fighting);
        EXPECT_NEAR(mix.idle(), step.idle, 1e-6) << "step " << number;
        EXPECT_NEAR(mix.fight(), step.fight, 1e-6) << "step " << number;
        ++number;
    }
}

TEST(GameplayMusicReducer, OneLongStepPassesThroughSeveralPhases)
{
    expectMixes({{9, true, 0.1f, 0},
                 {0.25, true, 0.05f, 0.05f},
                 {9, false, 0, 0.1f},
                 {6, false, 0.025f, 0},
                 {9, false, 0.1f, 0}});
}

TEST(GameplayMusicReducer, GraceCountsFromAGlimpsesEnd)
{
    expectMixes({{0, true, 0.1f, 0},
                 {0.2, false, 0.06f, 0.04f},
                 {3, false, 0, 0.1f},
                 {1, true, 0, 0.05f},
                 {0.25, true, 0, 0.075f}});
}

TEST(GameplayMusicReducer, RenewedFightingCancelsTheGrace)
{
    expectMixes({{0, true, 0.1f, 0},
                 {0.25, false, 0.05f, 0.05f},
                 {0, true, 0.05f, 0.05f},
                 {9, false, 0, 0.1f},
                 {2, true, 0, 0.1f},
                 {9, true, 0, 0.1f}});
}

TEST(GameplayMusicReducer, StaysPutOnceFrozen)
{
    GameplayMusicReducer reducer;
    reducer.advance(0, true);
    const GameplayMusicMix mix = reducer.advance(0.1, true);
    reducer.freeze();
    EXPECT_EQ(reducer.advance(60, false), mix);
}

}  // namespace
}  // namespace vxm
