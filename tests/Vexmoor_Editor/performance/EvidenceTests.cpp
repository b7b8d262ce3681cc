#include "Vexmoor_Editor/performance/PerformanceAIEvidence.h"
#include "Vexmoor_Editor/performance/PerformanceErrors.h"

#include <gtest/gtest.h>

namespace vxm {
namespace {

using AIError = PerformanceAIEvidenceValidationError;

EnemyAITickObservation tick(std::uint64_t id, std::uint64_t frame, double elapsed = 0.0005)
{
    return {.tickID = id,
            .rendererFrameID = frame,
            .simulationDelta = 1.0 / 60,
            .elapsed = elapsed,
            .activeComposition = {5, 3, 2},
            .workCounters = {2, 1, 3, 0, 1}};
}

const std::unordered_set<Int> window{10, 11, 12, 13};

PerformanceAIEvidence evidence(const std::vector<EnemyAITickObservation>& ticks,
                               const std::vector<std::uint64_t>& activityFrames)
{
    std::vector<PerformanceGameplayActivityObservation> activity;
    activity.reserve(activityFrames.size());
    for (const std::uint64_t frame : activityFrames)
        activity.push_back({.rendererFrameID = frame, .movingEnemyCount = 3});
    return makeAIEvidence("fixture/v3", ticks, activity);
}

std::optional<AIError> failure(const PerformanceAIEvidence& evidence, bool requiresComplete = true)
{
    try {
        validateAIEvidence(evidence, window, requiresComplete);
    } catch (const AIError& error) {
        return error;
    }
    return std::nullopt;
}

TEST(AIEvidence, summarisesTheTicks)
{
    const PerformanceAIEvidence built =
        evidence({tick(1, 10, 0.003), tick(2, 11, 0.001), tick(3, 12, 0.002)}, {10, 11, 12, 13});
    EXPECT_EQ(built.tickElapsedAggregates, (PerformanceAITickElapsedAggregates{0.002, 0.003, 0.003, 0.003}));
    EXPECT_EQ(built.workCounterTotals.lineOfSightQueryCount, 6);
    EXPECT_EQ(built.workCounterTotals.motionRequestCount, 9);
    EXPECT_EQ(built.tickSamples[1].rendererFrameIndex, 11);
    EXPECT_FALSE(failure(built));
}

TEST(AIEvidence, refusesObservationsThatNameNoFrame)
{
    EnemyAITickObservation orphan = tick(7, 10);
    orphan.rendererFrameID.reset();
    try {
        makeAIEvidence("fixture", std::vector{orphan}, {});
        FAIL();
    } catch (const AIError& error) {
        EXPECT_EQ(error, AIError::tickFrameNotInMeasurementWindow(7, -1));
        EXPECT_STREQ(error.what(), "AI tick 7 references frame -1 outside the measurement window");
    }
    EXPECT_THROW(evidence({}, {}), AIError) << "no ticks";
}

TEST(AIEvidence, checksTheWindowInOrder)
{
    const std::vector<std::uint64_t> all{10, 11, 12, 13};
    EXPECT_EQ(failure(evidence({tick(5, 10), tick(6, 11), tick(6, 12)}, all)), AIError::duplicateTickID(6));
    const auto nonmonotonic = failure(evidence({tick(5, 10), tick(7, 11), tick(6, 12)}, all));
    ASSERT_EQ(nonmonotonic, AIError::nonmonotonicTickID(7, 6));
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    EXPECT_STREQ(nonmonotonic->what(), "AI evidence tick ID 6 does not follow 7");
    EXPECT_EQ(failure(evidence({tick(1, 14)}, all)), AIError::tickFrameNotInMeasurementWindow(1, 14));

    PerformanceAIEvidence composition = evidence({tick(1, 10)}, all);
    composition.tickSamples[0].activeComposition = {5, 3, 1};
    EXPECT_EQ(failure(composition), AIError::invalidComposition(0));

    EXPECT_EQ(failure(evidence({tick(1, 10)}, {10, 11, 12})),
              AIError::of(AIError::Case::incompleteGameplayActivitySamples));
    EXPECT_EQ(failure(evidence({tick(1, 10)}, {10, 11, 12, 13, 20})), AIError::activityFrameNotInMeasurementWindow(20));
    EXPECT_EQ(failure(evidence({tick(1, 10)}, {10, 10})), AIError::duplicateGameplayActivityFrame(10));
    EXPECT_EQ(failure(evidence({tick(1, 10)}, {})), AIError::of(AIError::Case::emptyGameplayActivitySamples));
    EXPECT_FALSE(failure(evidence({tick(1, 10)}, {10, 11}), false)) << "the interface case covers part of the window";
    EXPECT_FALSE(failure(evidence({tick(1, 10)}, {}), false));

    PerformanceAIEvidence noFingerprint = evidence({tick(1, 10)}, all);
    noFingerprint.fixtureFingerprint.clear();
    EXPECT_EQ(failure(noFingerprint), AIError::of(AIError::Case::emptyFixtureFingerprint));
}

TEST(AIEvidence, demandsStoredSummariesToMatch)
{
    PerformanceAIEvidence stored = evidence({tick(1, 10, 0.001), tick(2, 11, 0.002)}, {10, 11, 12, 13});
    stored.tickElapsedAggregates.p95Seconds = 0.0015;
    const auto mismatch = failure(stored);
    ASSERT_EQ(mismatch, AIError::of(AIError::Case::inconsistentTickElapsedAggregates));
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    EXPECT_STREQ(mismatch->what(), "AI elapsed aggregates do not match raw tick samples");

    stored.tickElapsedAggregates.p95Seconds = -1;
    EXPECT_EQ(failure(stored), AIError::negativeElapsedAggregate("p95", -1));

    PerformanceAIEvidence totals = evidence({tick(1, 10)}, {10, 11, 12, 13});
    totals.workCounterTotals.acceptedShotCount = 9;
    EXPECT_EQ(failure(totals), AIError::of(AIError::Case::inconsistentWorkCounterTotals));
}

TEST(AIEvidence, refusesOverflowingTotals)
{
    std::vector<PerformanceAITickSample> samples(2);
    samples[0].workCounters.routeSearchCount = intMax;
    samples[1].workCounters.routeSearchCount = 1;
    try {
        totalWorkCounters(samples);
        FAIL();
    } catch (const AIError& error) {
        EXPECT_STREQ(error.what(), "AI work-counter total overflowed");
    }
}

}  // namespace
}  // namespace vxm
