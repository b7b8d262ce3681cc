#include "Vexmoor_Editor/performance/PerformanceFrameCollector.h"

#include <gtest/gtest.h>

#include <thread>

namespace vxm {
namespace {

using Event = MetalSceneRenderTelemetryEvent;
using Reason = PerformanceRunInvalidationReason;

/// Plays the events of whole frames into a collector, as the renderer sends them.
struct Frames {
    PerformanceFrameCollector collector;

    void begin(std::uint64_t id, std::optional<double> interval = 0.016)
    {
        collector.record({id, Event::DrawAttempt{interval}});
        collector.record({id, Event::GpuBackpressureWait{0.001}});
    }
    void submit(std::uint64_t id)
    {
        collector.record({id, Event::CpuFrameDuration{0.004}});
        collector.record({id, Event::SubmittedFrame{}});
    }
    void finish(std::uint64_t id, double presentedTime, std::optional<double> gpu = 0.002, unsigned status = 4)
    {
        collector.record({id, Event::CompletedFrame{{status}, gpu}});
        collector.record({id, Event::DrawablePresentation{presentedTime, presentedTime > 0}});
    }
    void whole(std::uint64_t id, double presentedTime)
    {
        begin(id);
        submit(id);
        finish(id, presentedTime);
    }
};

TEST(FrameCollector, turnsCompleteFramesIntoSortedSamples)
{
    Frames frames;
    frames.whole(12, 1.0);
    frames.whole(10, 1.016);
    frames.whole(11, 1.033);
    const auto snapshot = frames.collector.snapshot();
    ASSERT_EQ(snapshot.frameSamples.size(), 3u);
    EXPECT_EQ(snapshot.frameSamples[0].frameIndex, 10);
    EXPECT_EQ(snapshot.frameSamples[2].frameIndex, 12);
    const PerformanceFrameSample& first = snapshot.frameSamples[0];
    EXPECT_EQ(first.cpuFrameSeconds, 0.004);
    EXPECT_EQ(first.gpuBackpressureWaitSeconds, 0.001);
    EXPECT_EQ(first.gpuExecutionSeconds, 0.002);
    EXPECT_EQ(first.frameIntervalSeconds, 0.016);
    EXPECT_DOUBLE_EQ(first.presentationIntervalSeconds.value_or(0), 0.016);
    EXPECT_TRUE(first.commandBufferCompleted && first.drawablePresented && first.drawableWasAvailable);
    EXPECT_FALSE(snapshot.frameSamples[2].presentationIntervalSeconds) << "the first presentation has no interval";
    EXPECT_EQ(snapshot, frames.collector.snapshot());
}

TEST(FrameCollector, keepsOutstandingFramesPendingAndEvictsSkippedOnes)
{
    Frames frames;
    frames.begin(1);
    frames.begin(2);  // frame 1 went no further than its wait: the renderer skipped it
    frames.submit(2);
    frames.begin(3);
    frames.collector.record({3, Event::MissingDrawable{}});
    auto snapshot = frames.collector.snapshot();
    EXPECT_EQ(snapshot.pendingFrameCount, 1);
    EXPECT_EQ(snapshot.missingDrawableCount, 1);
    EXPECT_TRUE(snapshot.frameSamples.empty());
    frames.finish(2, 2.0);
    snapshot = frames.collector.snapshot();
    EXPECT_EQ(snapshot.pendingFrameCount, 0);
    ASSERT_EQ(snapshot.frameSamples.size(), 1u);
    EXPECT_EQ(snapshot.frameSamples[0].frameIndex, 2);
}

TEST(FrameCollector, recordsReasonsInRawValueOrder)
{
    Frames frames;
    frames.begin(1);
    frames.submit(1);
    frames.finish(1, 1.0, std::nullopt);
    frames.begin(2);
    frames.submit(2);
    frames.finish(2, 1.1, 0.001, 5);
    EXPECT_EQ(frames.collector.snapshot().invalidationReasons,
              (std::vector{Reason::commandBufferFailure, Reason::missingGPUTimestamps}));
}

TEST(FrameCollector, keepsObservationsInArrivalOrderAndRefusesRepeats)
{
    PerformanceFrameCollector collector;
    const auto tick = [](std::uint64_t id) {
        return EnemyAITickObservation{.tickID = id, .rendererFrameID = 4, .simulationDelta = 1.0 / 60};
    };
    collector.recordAITick(tick(3));
    collector.recordAITick(tick(5));
    collector.recordAITick(tick(5));
    collector.recordAITick(tick(4));
    collector.recordAITick({.tickID = 9});
    collector.recordGameplayActivity({.rendererFrameID = 8});
    collector.recordGameplayActivity({.rendererFrameID = 9});
    collector.recordGameplayActivity({.rendererFrameID = 9});
    collector.recordGameplayActivity({.rendererFrameID = 7});
    collector.recordGameplayActivity({.rendererFrameID = 10, .movingEnemyCount = -1});
    const auto snapshot = collector.snapshot();
    EXPECT_EQ(snapshot.aiTickObservations, (std::vector{tick(3), tick(5)}));
    ASSERT_EQ(snapshot.gameplayActivityObservations.size(), 2u);
    EXPECT_EQ(snapshot.invalidationReasons,
              (std::vector{Reason::duplicateAIObservation, Reason::duplicateGameplayActivityObservation,
                           Reason::malformedAIObservation, Reason::malformedGameplayActivityObservation,
                           Reason::nonmonotonicAIObservation, Reason::nonmonotonicGameplayActivityObservation}));
}

TEST(FrameCollector, leavesEarlierFramesOutAfterAReset)
{
    Frames frames;
    frames.begin(1);
    frames.submit(1);
    frames.collector.recordAITick({.tickID = 1, .rendererFrameID = 1});
    frames.collector.reset();
    frames.finish(1, 1.0);
    frames.whole(2, 1.1);
    const auto snapshot = frames.collector.snapshot();
    ASSERT_EQ(snapshot.frameSamples.size(), 1u);
    EXPECT_EQ(snapshot.frameSamples[0].frameIndex, 2);
    EXPECT_TRUE(snapshot.aiTickObservations.empty());
}

TEST(FrameCollector, takesCompletionsFromAnotherThread)
{
    Frames frames;
    for (std::uint64_t id = 1; id <= 200; ++id) {
        frames.begin(id);
        frames.submit(id);
    }
    std::thread completions([&] {
        for (std::uint64_t id = 185; id <= 200; ++id)
            frames.finish(id, static_cast<double>(id));
    });
    completions.join();
    EXPECT_EQ(frames.collector.snapshot().frameSamples.size(), 16u) << "the pending limit keeps the newest frames";
}

}  // namespace
}  // namespace vxm
