#include "Vexmoor_Editor/performance/PerformanceErrors.h"
#include "Vexmoor_Editor/performance/PerformanceFrameAggregation.h"
#include "tests/support/ErrorText.h"

#include <gtest/gtest.h>

namespace vxm {
namespace {

using Metric = PerformanceFrameDurationMetric;

PerformanceFrameSample presented(Int index, std::optional<double> presentationInterval)
{
    return {.frameIndex = index,
            .cpuFrameSeconds = 0.001,
            .presentationIntervalSeconds = presentationInterval,
            .commandBufferCompleted = true,
            .drawablePresented = true,
            .drawableWasAvailable = true};
}

PerformanceFrameSample unpresented(Int index)
{
    return {
        .frameIndex = index, .cpuFrameSeconds = 0.001, .commandBufferCompleted = true, .drawableWasAvailable = true};
}

TEST(FrameAggregation, takesNearestRanks)
{
    EXPECT_EQ(aggregateDurations(std::vector{0.25}, Metric::cpuFrame),
              (PerformanceDurationAggregate{0.25, 0.25, 0.25, 0.25}));
    EXPECT_EQ(aggregateDurations(std::vector{0.010, 0.030, 0.020}, Metric::cpuFrame),
              (PerformanceDurationAggregate{0.020, 0.030, 0.030, 0.030}));
    std::vector<double> hundredAndOne;
    for (int value = 1; value <= 101; ++value)
        hundredAndOne.push_back(value);
    EXPECT_EQ(aggregateDurations(hundredAndOne, Metric::cpuFrame), (PerformanceDurationAggregate{51, 96, 100, 101}));
    std::vector<double> twenty(20);
    for (int value = 0; value < 20; ++value)
        twenty[static_cast<std::size_t>(value)] = value + 1;
    const PerformanceDurationAggregate aggregate = aggregateDurations(twenty, Metric::cpuFrame);
    EXPECT_EQ(aggregate.p95Seconds, 19);
    EXPECT_EQ(aggregate.p99Seconds, 20);
}

TEST(FrameAggregation, refusesTheFirstBadSample)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(test::errorText([] { return aggregateDurations(std::vector<double>{}, Metric::gpuExecution); }),
              "Cannot aggregate gpuExecution because no samples were provided");
    EXPECT_EQ(test::errorText([&] {
                  return aggregateDurations(std::vector{0.0, 0.1, 0.2, -0.25, 0.3, nan}, Metric::frameInterval);
              }),
              "Cannot aggregate frameInterval sample at index 3: expected a nonnegative seconds value, received "
              "-0.25");
    EXPECT_EQ(test::errorText([&] { return aggregateDurations(std::vector{nan}, Metric::cpuFrame); }),
              "Cannot aggregate cpuFrame sample at index 0: expected a finite seconds value, received nan");
    EXPECT_NO_THROW(aggregateDurations(std::vector{-0.0}, Metric::cpuFrame));
    EXPECT_EQ(test::errorText([] {
                  validateAggregate({0, 0, infinity, -1}, Metric::presentationInterval);
                  return 0;
              }),
              "Cannot validate presentationInterval p99: expected a finite seconds value, received inf");
    EXPECT_EQ(test::errorText([] {
                  validateAggregate({0, -1, 0, 0}, Metric::cpuFrame);
                  return 0;
              }),
              "Cannot validate cpuFrame p95: expected a nonnegative seconds value, received -1.0");
}

TEST(FrameAggregation, summarisesOptionalSeriesOnlyWhereCarried)
{
    std::vector<PerformanceFrameSample> samples{presented(1, std::nullopt), presented(2, 0.02)};
    samples[0].frameIntervalSeconds = 0.5;
    const PerformanceFrameAggregates aggregates = aggregateFrames(samples);
    EXPECT_EQ(aggregates.frameIntervalSeconds, (PerformanceDurationAggregate{0.5, 0.5, 0.5, 0.5}));
    EXPECT_EQ(aggregates.presentationIntervalSeconds, (PerformanceDurationAggregate{0.02, 0.02, 0.02, 0.02}));
    EXPECT_FALSE(aggregates.gpuExecutionSeconds);
    EXPECT_EQ(test::errorText([] { return aggregateFrames({}); }),
              "Cannot aggregate cpuFrame because no samples were provided");
}

TEST(FrameBudget, countsMissedRefreshes)
{
    const double t = 1.0 / 60;
    struct Case {
        const char* name;
        std::vector<PerformanceFrameSample> samples;
        double target;
        Int missed;
        Int longest;
    };
    const std::vector<Case> cases{
        {"one late frame", {presented(0, t), presented(1, 2 * t), presented(2, t)}, t, 1, 1},
        {"consecutive late frames", {presented(0, 3 * t), presented(1, 2 * t)}, t, 3, 3},
        {"exactly one and a half", {presented(0, 0.0234375)}, 1.0 / 64, 1, 1},
        {"just under one and a half", {presented(0, 1.49 / 64)}, 1.0 / 64, 0, 0},
        {"trailing unpresented", {unpresented(0), unpresented(1), unpresented(2)}, t, 3, 3},
        {"a gap closes the run", {presented(10, 2 * t), unpresented(11), unpresented(15)}, t, 3, 2},
        {"nothing to measure", {presented(0, std::nullopt), presented(1, std::nullopt)}, t, 0, 0},
        {"no samples", {}, t, 0, 0},
    };
    for (const Case& c : cases) {
        const PerformanceFrameBudgetSummary summary = frameBudget(c.samples, 7, c.target);
        EXPECT_EQ(summary.missedFrameCount, c.missed) << c.name;
        EXPECT_EQ(summary.longestConsecutiveMissedFrameCount, c.longest) << c.name;
        EXPECT_EQ(summary.missingDrawableCount, 7) << c.name;
        EXPECT_EQ(summary.targetFrameDurationSeconds, c.target) << c.name;
    }
}

TEST(FrameBudgetDeathTest, stopsOnATargetThatIsNotPositive)
{
    EXPECT_DEATH(frameBudget({}, 0, 0), "Performance frame budget target duration must be finite and positive; "
                                        "received 0.0");
}

}  // namespace
}  // namespace vxm
