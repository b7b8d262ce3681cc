#pragma once

#include "Platform/base/Uuid.h"
#include "Vexmoor_Editor/performance/PerformanceRunMode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vxm {

// The characterization result: one document whose root is `PerformanceRunResult`. Reals compare by value, so a
// stored summary equals a recomputed one only when every bit agrees.

enum class PerformanceRunStatus { complete, invalid };
constexpr auto rawValues(PerformanceRunStatus)
{
    return rawValueList("complete", "invalid");
}

enum class PerformanceRenderSelectionKind { recommended, custom };
constexpr auto rawValues(PerformanceRenderSelectionKind)
{
    return rawValueList("recommended", "custom");
}

/// The operating-system family. Results from every family can be read; this machine writes `linux`.
enum class PerformancePlatform { iOS, macOS, tvOS, linux };
constexpr auto rawValues(PerformancePlatform)
{
    return rawValueList("iOS", "macOS", "tvOS", "Linux");
}

enum class PerformanceThermalState { nominal, fair, serious, critical };
constexpr auto rawValues(PerformanceThermalState)
{
    return rawValueList("nominal", "fair", "serious", "critical");
}

/// Names the five frame series in error texts; never stored.
enum class PerformanceFrameDurationMetric {
    frameInterval,
    cpuFrame,
    gpuExecution,
    gpuBackpressureWait,
    presentationInterval
};
constexpr auto rawValues(PerformanceFrameDurationMetric)
{
    return rawValueList("frameInterval", "cpuFrame", "gpuExecution", "gpuBackpressureWait", "presentationInterval");
}

enum class PerformanceRunInvalidationReason {
    lowPowerModeEnabled,
    thermalStateSeriousOrCritical,
    applicationStateChanged,
    drawableGeometryChanged,
    renderConfigurationChanged,
    scenarioStateChanged,
    measurementInterrupted,
    insufficientFrameSamples,
    missingGPUTimestamps,
    commandBufferFailure,
    presentationGeometryUnavailable,
    refreshRateChanged,
    malformedAIObservation,
    duplicateAIObservation,
    nonmonotonicAIObservation,
    malformedGameplayActivityObservation,
    duplicateGameplayActivityObservation,
    nonmonotonicGameplayActivityObservation,
    aiGameplayReadinessTimedOut,
    aiGameplayWrongFixture,
    aiGameplayPopulationChanged,
    aiGameplayTerminalState,
    aiGameplayMissingTickSamples,
    aiGameplayInvalidComposition,
    aiGameplayIncompleteWorkload,
    workloadRequirementsNotMet,
};
constexpr auto rawValues(PerformanceRunInvalidationReason)
{
    return rawValueList(
        "lowPowerModeEnabled", "thermalStateSeriousOrCritical", "applicationStateChanged", "drawableGeometryChanged",
        "renderConfigurationChanged", "scenarioStateChanged", "measurementInterrupted", "insufficientFrameSamples",
        "missingGPUTimestamps", "commandBufferFailure", "presentationGeometryUnavailable", "refreshRateChanged",
        "malformedAIObservation", "duplicateAIObservation", "nonmonotonicAIObservation",
        "malformedGameplayActivityObservation", "duplicateGameplayActivityObservation",
        "nonmonotonicGameplayActivityObservation", "aiGameplayReadinessTimedOut", "aiGameplayWrongFixture",
        "aiGameplayPopulationChanged", "aiGameplayTerminalState", "aiGameplayMissingTickSamples",
        "aiGameplayInvalidComposition", "aiGameplayIncompleteWorkload", "workloadRequirementsNotMet");
}

/// The reasons as a list, each once, ascending by raw value.
std::vector<PerformanceRunInvalidationReason> sortedByRawValue(std::vector<PerformanceRunInvalidationReason> reasons);

/// A real as the messages write it: the shortest text that reads back, with ".0" on a whole number.
std::string secondsText(double value);

struct PerformanceScenarioIdentity {
    std::string name;
    Int version = 1;
    std::string variant;

    bool operator==(const PerformanceScenarioIdentity&) const = default;
};

struct PerformanceScenarioPassIdentity {
    PerformanceRunMode mode = PerformanceRunMode::smoke;
    std::string configurationID;
    Int repetitionIndex = 0;

    bool operator==(const PerformanceScenarioPassIdentity&) const = default;
};

struct PerformanceRenderSelection {
    PerformanceRenderSelectionKind kind = PerformanceRenderSelectionKind::recommended;
    RenderQualityConfiguration configuration;

    /// Geometry divisor 1, inner glow at half, outer glow off.
    static RenderQualityConfiguration standardConfiguration() { return {}; }
    static PerformanceRenderSelection recommended() { return {}; }
    static PerformanceRenderSelection custom(RenderQualityConfiguration configuration)
    {
        return {PerformanceRenderSelectionKind::custom, configuration};
    }

    bool operator==(const PerformanceRenderSelection&) const = default;
};

struct PerformanceFrameSample {
    Int frameIndex = 0;
    double cpuFrameSeconds = 0;
    double gpuBackpressureWaitSeconds = 0;
    std::optional<double> frameIntervalSeconds;
    std::optional<double> gpuExecutionSeconds;
    std::optional<double> presentationIntervalSeconds;
    bool commandBufferCompleted = false;
    bool drawablePresented = false;
    bool drawableWasAvailable = false;

    bool operator==(const PerformanceFrameSample&) const = default;
};

struct PerformanceDurationAggregate {
    double p50Seconds = 0;
    double p95Seconds = 0;
    double p99Seconds = 0;
    double maxSeconds = 0;

    bool operator==(const PerformanceDurationAggregate&) const = default;
};

struct PerformanceFrameAggregates {
    PerformanceDurationAggregate cpuFrameSeconds;
    PerformanceDurationAggregate gpuBackpressureWaitSeconds;
    std::optional<PerformanceDurationAggregate> frameIntervalSeconds;
    std::optional<PerformanceDurationAggregate> gpuExecutionSeconds;
    std::optional<PerformanceDurationAggregate> presentationIntervalSeconds;

    bool operator==(const PerformanceFrameAggregates&) const = default;
};

struct PerformanceFrameBudgetSummary {
    double targetFrameDurationSeconds = 1.0 / 60;
    Int missedFrameCount = 0;
    Int longestConsecutiveMissedFrameCount = 0;
    Int missingDrawableCount = 0;

    bool operator==(const PerformanceFrameBudgetSummary&) const = default;
};

struct PerformanceWorkloadRequirement {
    std::string name;
    Int minimumObservedCount = 0;
    Int observedCount = 0;

    bool isMet() const { return observedCount >= minimumObservedCount; }
    bool isWellFormed() const { return !name.empty() && minimumObservedCount >= 0 && observedCount >= 0; }
    bool operator==(const PerformanceWorkloadRequirement&) const = default;
};

struct PerformanceWorkloadValidation {
    Int requiredCycleCount = 0;
    Int completedCycleCount = 0;
    std::vector<PerformanceWorkloadRequirement> requirements;

    bool isFulfilled() const;
    bool isWellFormed() const;
    bool operator==(const PerformanceWorkloadValidation&) const = default;
};

struct PerformanceCaseTiming {
    double runStartedElapsedSeconds = 0;
    double preparationSeconds = 0;
    double readinessSeconds = 0;
    double measurementSeconds = 0;

    bool operator==(const PerformanceCaseTiming&) const = default;
};

struct PerformanceMemorySample {
    double runElapsedSeconds = 0;
    std::uint64_t residentBytes = 0;

    bool operator==(const PerformanceMemorySample&) const = default;
};

struct PerformanceSystemStateSample {
    double runElapsedSeconds = 0;
    PerformanceThermalState thermalState = PerformanceThermalState::nominal;
    bool lowPowerModeEnabled = false;

    bool operator==(const PerformanceSystemStateSample&) const = default;
};

struct PerformanceThermalStateSample {
    Int frameIndex = 0;
    PerformanceThermalState state = PerformanceThermalState::nominal;

    bool operator==(const PerformanceThermalStateSample&) const = default;
};

struct PerformanceAIActiveCompositionSample {
    Int totalEnemyCount = 0;
    Int mobileEnemyCount = 0;
    Int turretEnemyCount = 0;

    bool operator==(const PerformanceAIActiveCompositionSample&) const = default;
};

/// The work of one tick; the totals of many have the same five members.
struct PerformanceAIWorkCounters {
    Int lineOfSightQueryCount = 0;
    Int routeSearchCount = 0;
    Int motionRequestCount = 0;
    Int motionInteractionPairCount = 0;
    Int acceptedShotCount = 0;

    bool operator==(const PerformanceAIWorkCounters&) const = default;
};

struct PerformanceAITickSample {
    std::uint64_t tickID = 0;
    Int rendererFrameIndex = 0;
    double simulationDeltaSeconds = 0;
    double elapsedSeconds = 0;
    PerformanceAIActiveCompositionSample activeComposition;
    PerformanceAIWorkCounters workCounters;

    bool operator==(const PerformanceAITickSample&) const = default;
};

struct PerformanceAITickElapsedAggregates {
    double p50Seconds = 0;
    double p95Seconds = 0;
    double p99Seconds = 0;
    double maxSeconds = 0;

    bool operator==(const PerformanceAITickElapsedAggregates&) const = default;
};

struct PerformanceAIWorkCounterTotals : PerformanceAIWorkCounters {
    bool operator==(const PerformanceAIWorkCounterTotals&) const = default;
};

struct PerformanceGameplayActivitySample {
    Int rendererFrameIndex = 0;
    Int activeEnemyProjectileCount = 0;
    Int movingEnemyCount = 0;
    Int processedEnemyProjectileContactCount = 0;

    bool operator==(const PerformanceGameplayActivitySample&) const = default;
};

struct PerformanceAIEvidence {
    std::string fixtureFingerprint;
    std::vector<PerformanceAITickSample> tickSamples;
    PerformanceAITickElapsedAggregates tickElapsedAggregates;
    PerformanceAIWorkCounterTotals workCounterTotals;
    std::vector<PerformanceGameplayActivitySample> gameplayActivitySamples;

    bool operator==(const PerformanceAIEvidence&) const = default;
};

struct PerformanceScenarioResult {
    PerformanceScenarioIdentity scenario;
    PerformanceScenarioPassIdentity pass;
    PerformanceRenderSelection renderSelection;
    std::vector<PerformanceFrameSample> frameSamples;
    Int missingDrawableCount = 0;
    PerformanceFrameAggregates frameAggregates;
    PerformanceFrameBudgetSummary frameBudget;
    std::optional<PerformanceWorkloadValidation> workloadValidation;
    bool isOverload = false;
    std::optional<PerformanceCaseTiming> timing;
    std::vector<PerformanceMemorySample> memorySamples;
    std::optional<PerformanceAIEvidence> aiEvidence;

    bool operator==(const PerformanceScenarioResult&) const = default;
};

struct PerformanceEnvironment {
    PerformancePlatform platform = PerformancePlatform::linux;
    std::string deviceModelIdentifier;
    std::string operatingSystemVersion;
    std::string operatingSystemBuild;
    std::string architecture;
    std::string metalDeviceName;
    std::uint64_t metalDeviceRegistryID = 0;
    double viewWidthPoints = 0;
    double viewHeightPoints = 0;
    Int drawableWidthPixels = 0;
    Int drawableHeightPixels = 0;
    Int gameplayLogicalWidth = 0;
    Int gameplayLogicalHeight = 0;
    Int displayScale = 1;
    double requestedRefreshRateHz = 60;
    double observedRefreshRateHz = 0;

    bool operator==(const PerformanceEnvironment&) const = default;
};

struct PerformanceProvenance {
    std::string applicationVersion;
    std::string buildNumber;
    std::string sourceRevision;
    std::optional<std::string> sourceWorkingTreeFingerprint;
    std::string buildConfiguration;
    std::string xcodeVersion;
    std::string xcodeBuild;

    bool operator==(const PerformanceProvenance&) const = default;
};

/// The root of the document.
struct PerformanceRunResult {
    static constexpr Int currentFormatVersion = 4;

    Int formatVersion = currentFormatVersion;
    Uuid runIdentifier;
    /// Seconds since 1970 began, in UTC.
    double startedAt = 0;
    PerformanceRunStatus status = PerformanceRunStatus::complete;
    PerformanceRunMode mode = PerformanceRunMode::smoke;
    std::vector<PerformanceRunInvalidationReason> invalidationReasons;
    bool lowPowerModeEnabled = false;
    std::vector<PerformanceThermalStateSample> thermalStateSamples;
    std::vector<PerformanceSystemStateSample> systemStateSamples;
    PerformanceRenderSelection renderSelection;
    PerformanceEnvironment environment;
    PerformanceProvenance provenance;
    std::vector<PerformanceScenarioResult> scenarioResults;

    /// Throws the first inconsistency, as a `PerformanceResultValidationError` or `PerformanceAggregationError`.
    void validate() const;

    /// Reading is strict about keys and forms and checks nothing else; it throws `JsonError`.
    static PerformanceRunResult decode(std::string_view json);
    std::string encode() const;

    bool operator==(const PerformanceRunResult&) const = default;
};

}  // namespace vxm
