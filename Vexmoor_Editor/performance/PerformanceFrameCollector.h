#pragma once

#include "Vexmoor_Editor/performance/PerformanceRunResult.h"
#include "Vexmoor_Editor/presentation/renderer/RenderTelemetry.h"
#include "Vexmoor_Editor/runtime/ai/EnemyAITickObservation.h"

#include <map>
#include <mutex>
#include <set>

namespace vxm {

/// Gathers the renderer's frame telemetry and the gameplay scene's observations of one measured case. Shared by
/// reference between the threads that report frames; one lock guards everything.
class PerformanceFrameCollector {
public:
    struct Snapshot {
        /// Ascending by frame index.
        std::vector<PerformanceFrameSample> frameSamples;
        /// In the order received.
        std::vector<EnemyAITickObservation> aiTickObservations;
        /// Ascending by frame ID.
        std::vector<PerformanceGameplayActivityObservation> gameplayActivityObservations;
        Int missingDrawableCount = 0;
        Int pendingFrameCount = 0;
        /// Ascending by raw value.
        std::vector<PerformanceRunInvalidationReason> invalidationReasons;

        bool operator==(const Snapshot&) const = default;
    };

    explicit PerformanceFrameCollector(Int maximumPendingFrameCount = 16, Int maximumCompletedFrameCount = 1 << 16);

    Snapshot snapshot() const;

    void record(const MetalSceneRenderTelemetryEvent& event);
    void recordAITick(const EnemyAITickObservation& observation);
    void recordGameplayActivity(const PerformanceGameplayActivityObservation& observation);

    /// Forgets everything of the previous case. Telemetry of the frames drawn before stays out.
    void reset();

private:
    struct Presentation {
        double presentedTime = 0;
        bool presented = false;
        std::optional<double> intervalSeconds;
    };
    struct PendingFrame {
        std::uint64_t frameID = 0;
        std::optional<double> frameIntervalSeconds;
        std::optional<double> gpuBackpressureWaitSeconds;
        std::optional<double> cpuFrameSeconds;
        bool submitted = false;
        std::optional<MetalSceneRenderCommandBufferStatus> commandBufferStatus;
        std::optional<double> gpuExecutionSeconds;
        std::optional<Presentation> presentation;
    };

    /// Turns the frame into a sample once all its telemetry has come.
    void completeIfReady(std::map<std::uint64_t, PendingFrame>::iterator frame);

    mutable std::mutex lock_;
    const Int maximumPendingFrameCount_;
    const Int maximumCompletedFrameCount_;
    /// Counts resets; frames at or below `firstFrameID_` belong to an earlier case.
    std::uint64_t generation_ = 0;
    std::uint64_t firstFrameID_ = 0;
    std::optional<std::uint64_t> highestDrawFrameID_;
    std::map<std::uint64_t, PendingFrame> pendingFrames_;
    std::vector<PerformanceFrameSample> completedFrameSamples_;
    std::vector<EnemyAITickObservation> aiTickObservations_;
    std::vector<PerformanceGameplayActivityObservation> gameplayActivityObservations_;
    std::optional<std::uint64_t> lastAITickID_;
    std::optional<std::uint64_t> lastGameplayActivityFrameID_;
    Int missingDrawableCount_ = 0;
    std::set<PerformanceRunInvalidationReason> invalidationReasons_;
    std::optional<double> lastPositivePresentedTime_;
};

}  // namespace vxm
