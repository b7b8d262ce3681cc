#include "Vexmoor_Editor/performance/PerformanceFrameCollector.h"

#include "Platform/base/Fatal.h"

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

using Event = MetalSceneRenderTelemetryEvent;
using Reason = PerformanceRunInvalidationReason;

bool isWellFormed(const EnemyAITickObservation& tick)
{
    const EnemyAIActiveComposition& composition = tick.activeComposition;
    const EnemyAIWorkCounters& work = tick.workCounters;
    return tick.rendererFrameID && std::isfinite(tick.simulationDelta) && tick.simulationDelta >= 0 &&
           std::isfinite(tick.elapsed) && tick.elapsed >= 0 && composition.mobileEnemyCount >= 0 &&
           composition.turretEnemyCount >= 0 &&
           checkedAdd(composition.mobileEnemyCount, composition.turretEnemyCount) == composition.totalEnemyCount &&
           work.lineOfSightQueryCount >= 0 && work.routeSearchCount >= 0 && work.motionRequestCount >= 0 &&
           work.motionInteractionPairCount >= 0 && work.acceptedShotCount >= 0;
}

bool isWellFormed(const PerformanceGameplayActivityObservation& activity)
{
    return activity.activeEnemyProjectileCount >= 0 && activity.movingEnemyCount >= 0 &&
           activity.processedEnemyProjectileContactCount >= 0;
}

}  // namespace

PerformanceFrameCollector::PerformanceFrameCollector(Int maximumPendingFrameCount, Int maximumCompletedFrameCount)
    : maximumPendingFrameCount_(maximumPendingFrameCount), maximumCompletedFrameCount_(maximumCompletedFrameCount)
{
    require(maximumPendingFrameCount >= 1 && maximumCompletedFrameCount >= 1,
            "Performance frame collector needs room for one frame");
}

PerformanceFrameCollector::Snapshot PerformanceFrameCollector::snapshot() const
{
    const std::scoped_lock guard(lock_);
    Snapshot snapshot;
    snapshot.frameSamples = completedFrameSamples_;
    std::ranges::stable_sort(snapshot.frameSamples, {}, &PerformanceFrameSample::frameIndex);
    snapshot.aiTickObservations = aiTickObservations_;
    snapshot.gameplayActivityObservations = gameplayActivityObservations_;
    std::ranges::stable_sort(snapshot.gameplayActivityObservations, {},
                             &PerformanceGameplayActivityObservation::rendererFrameID);
    snapshot.missingDrawableCount = missingDrawableCount_;
    snapshot.pendingFrameCount = static_cast<Int>(pendingFrames_.size());
    snapshot.invalidationReasons = sortedByRawValue({invalidationReasons_.begin(), invalidationReasons_.end()});
    return snapshot;
}

void PerformanceFrameCollector::reset()
{
    const std::scoped_lock guard(lock_);
    ++generation_;
    firstFrameID_ = highestDrawFrameID_.value_or(0);
    pendingFrames_.clear();
    completedFrameSamples_.clear();
    aiTickObservations_.clear();
    gameplayActivityObservations_.clear();
    lastAITickID_.reset();
    lastGameplayActivityFrameID_.reset();
    missingDrawableCount_ = 0;
    invalidationReasons_.clear();
    lastPositivePresentedTime_.reset();
}

void PerformanceFrameCollector::record(const Event& event)
{
    const std::scoped_lock guard(lock_);
    if (const auto* attempt = std::get_if<Event::DrawAttempt>(&event.detail)) {
        highestDrawFrameID_ = std::max(highestDrawFrameID_.value_or(0), event.frameID);
        if (event.frameID <= firstFrameID_)
            return;
        // A frame that went no further than its wait was skipped by the renderer and never reaches the screen.
        std::erase_if(pendingFrames_, [&](const auto& entry) {
            const PendingFrame& frame = entry.second;
            return entry.first < event.frameID && !frame.submitted && !frame.cpuFrameSeconds;
        });
        while (static_cast<Int>(pendingFrames_.size()) >= maximumPendingFrameCount_)
            pendingFrames_.erase(pendingFrames_.begin());
        PendingFrame frame;
        frame.frameID = event.frameID;
        frame.frameIntervalSeconds = attempt->frameInterval;
        pendingFrames_.insert_or_assign(event.frameID, frame);
        return;
    }
    const auto found = pendingFrames_.find(event.frameID);
    if (found == pendingFrames_.end())
        return;
    PendingFrame& frame = found->second;
    std::visit(
        [&](const auto& detail) {
            using Detail = std::decay_t<decltype(detail)>;
            if constexpr (std::is_same_v<Detail, Event::MissingDrawable>) {
                ++missingDrawableCount_;
                pendingFrames_.erase(found);
            } else if constexpr (std::is_same_v<Detail, Event::GpuBackpressureWait>) {
                frame.gpuBackpressureWaitSeconds = detail.duration;
            } else if constexpr (std::is_same_v<Detail, Event::CpuFrameDuration>) {
                frame.cpuFrameSeconds = detail.duration;
            } else if constexpr (std::is_same_v<Detail, Event::SubmittedFrame>) {
                frame.submitted = true;
                completeIfReady(found);
            } else if constexpr (std::is_same_v<Detail, Event::CompletedFrame>) {
                frame.commandBufferStatus = detail.commandBufferStatus;
                frame.gpuExecutionSeconds = detail.gpuDuration;
                if (detail.commandBufferStatus.rawValue != MetalSceneRenderCommandBufferStatus::completed)
                    invalidationReasons_.insert(Reason::commandBufferFailure);
                completeIfReady(found);
            } else if constexpr (std::is_same_v<Detail, Event::DrawablePresentation>) {
                Presentation presentation{detail.presentedTime, detail.presented, std::nullopt};
                if (detail.presented && detail.presentedTime > 0 && std::isfinite(detail.presentedTime)) {
                    if (lastPositivePresentedTime_)
                        presentation.intervalSeconds = detail.presentedTime - *lastPositivePresentedTime_;
                    lastPositivePresentedTime_ = detail.presentedTime;
                }
                frame.presentation = presentation;
                completeIfReady(found);
            }
        },
        event.detail);
}

void PerformanceFrameCollector::completeIfReady(std::map<std::uint64_t, PendingFrame>::iterator found)
{
    const PendingFrame& frame = found->second;
    if (!frame.submitted || !frame.commandBufferStatus || !frame.presentation || !frame.cpuFrameSeconds)
        return;
    if (frame.frameID <= static_cast<std::uint64_t>(intMax)) {
        const bool completed = frame.commandBufferStatus->rawValue == MetalSceneRenderCommandBufferStatus::completed;
        if (completed && !frame.gpuExecutionSeconds)
            invalidationReasons_.insert(Reason::missingGPUTimestamps);
        if (static_cast<Int>(completedFrameSamples_.size()) >= maximumCompletedFrameCount_)
            completedFrameSamples_.erase(completedFrameSamples_.begin());
        const auto nonNegative = [](double seconds) { return std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0; };
        completedFrameSamples_.push_back({
            .frameIndex = static_cast<Int>(frame.frameID),
            .cpuFrameSeconds = nonNegative(*frame.cpuFrameSeconds),
            .gpuBackpressureWaitSeconds = nonNegative(frame.gpuBackpressureWaitSeconds.value_or(0)),
            .frameIntervalSeconds = frame.frameIntervalSeconds,
            .gpuExecutionSeconds = frame.gpuExecutionSeconds,
            .presentationIntervalSeconds = frame.presentation->intervalSeconds,
            .commandBufferCompleted = completed,
            .drawablePresented = frame.presentation->presented,
            .drawableWasAvailable = true,
        });
    }
    pendingFrames_.erase(found);
}

void PerformanceFrameCollector::recordAITick(const EnemyAITickObservation& observation)
{
    const std::scoped_lock guard(lock_);
    if (!isWellFormed(observation)) {
        invalidationReasons_.insert(Reason::malformedAIObservation);
        return;
    }
    if (lastAITickID_ && observation.tickID == *lastAITickID_) {
        invalidationReasons_.insert(Reason::duplicateAIObservation);
        return;
    }
    if (lastAITickID_ && observation.tickID < *lastAITickID_) {
        invalidationReasons_.insert(Reason::nonmonotonicAIObservation);
        return;
    }
    lastAITickID_ = observation.tickID;
    aiTickObservations_.push_back(observation);
}

void PerformanceFrameCollector::recordGameplayActivity(const PerformanceGameplayActivityObservation& observation)
{
    const std::scoped_lock guard(lock_);
    if (!isWellFormed(observation)) {
        invalidationReasons_.insert(Reason::malformedGameplayActivityObservation);
        return;
    }
    if (lastGameplayActivityFrameID_ && observation.rendererFrameID == *lastGameplayActivityFrameID_) {
        invalidationReasons_.insert(Reason::duplicateGameplayActivityObservation);
        return;
    }
    if (lastGameplayActivityFrameID_ && observation.rendererFrameID < *lastGameplayActivityFrameID_) {
        invalidationReasons_.insert(Reason::nonmonotonicGameplayActivityObservation);
        return;
    }
    lastGameplayActivityFrameID_ = observation.rendererFrameID;
    gameplayActivityObservations_.push_back(observation);
}

}  // namespace vxm
