#pragma once

#include "Platform/base/Error.h"
#include "Vexmoor_Editor/performance/PerformanceRunResult.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vxm {

/// A duration series that cannot be summarised. Errors compare by case and payload; reals compare by their bits.
class PerformanceAggregationError : public Error {
public:
    enum class Case { emptySamples, nonFiniteSample, negativeSample, nonFiniteAggregate, negativeAggregate };

    static PerformanceAggregationError emptySamples(PerformanceFrameDurationMetric metric);
    static PerformanceAggregationError nonFiniteSample(PerformanceFrameDurationMetric metric, Int index, double value);
    static PerformanceAggregationError negativeSample(PerformanceFrameDurationMetric metric, Int index, double value);
    static PerformanceAggregationError nonFiniteAggregate(PerformanceFrameDurationMetric metric, std::string statistic,
                                                          double value);
    static PerformanceAggregationError negativeAggregate(PerformanceFrameDurationMetric metric, std::string statistic,
                                                         double value);

    Case errorCase;
    PerformanceFrameDurationMetric metric;
    Int sampleIndex = 0;
    std::string statistic;
    double value = 0;

    bool operator==(const PerformanceAggregationError& other) const;

private:
    PerformanceAggregationError(const std::string& message, Case errorCase, PerformanceFrameDurationMetric metric);
};

/// AI evidence that does not describe its measurement window.
class PerformanceAIEvidenceValidationError : public Error {
public:
    enum class Case {
        duplicateTickID,
        nonmonotonicTickID,
        tickFrameNotInMeasurementWindow,
        activityFrameNotInMeasurementWindow,
        duplicateGameplayActivityFrame,
        nonFiniteSimulationDelta,
        negativeSimulationDelta,
        nonFiniteTickElapsed,
        negativeTickElapsed,
        invalidComposition,
        negativeWorkCounter,
        negativeGameplayActivityCount,
        nonFiniteElapsedAggregate,
        negativeElapsedAggregate,
        emptyFixtureFingerprint,
        emptyTickSamples,
        emptyGameplayActivitySamples,
        incompleteGameplayActivitySamples,
        inconsistentTickElapsedAggregates,
        inconsistentWorkCounterTotals,
        counterTotalOverflow,
    };

    static PerformanceAIEvidenceValidationError duplicateTickID(std::uint64_t tickID);
    static PerformanceAIEvidenceValidationError nonmonotonicTickID(std::uint64_t previous, std::uint64_t current);
    static PerformanceAIEvidenceValidationError tickFrameNotInMeasurementWindow(std::uint64_t tickID, Int frameIndex);
    static PerformanceAIEvidenceValidationError activityFrameNotInMeasurementWindow(Int frameIndex);
    static PerformanceAIEvidenceValidationError duplicateGameplayActivityFrame(Int frameIndex);
    static PerformanceAIEvidenceValidationError nonFiniteSimulationDelta(Int sampleIndex, double value);
    static PerformanceAIEvidenceValidationError negativeSimulationDelta(Int sampleIndex, double value);
    static PerformanceAIEvidenceValidationError nonFiniteTickElapsed(Int sampleIndex, double value);
    static PerformanceAIEvidenceValidationError negativeTickElapsed(Int sampleIndex, double value);
    static PerformanceAIEvidenceValidationError invalidComposition(Int sampleIndex);
    static PerformanceAIEvidenceValidationError negativeWorkCounter(Int sampleIndex);
    static PerformanceAIEvidenceValidationError negativeGameplayActivityCount(Int frameIndex);
    static PerformanceAIEvidenceValidationError nonFiniteElapsedAggregate(std::string statistic, double value);
    static PerformanceAIEvidenceValidationError negativeElapsedAggregate(std::string statistic, double value);
    static PerformanceAIEvidenceValidationError of(Case errorCase);

    Case errorCase;
    /// Tick IDs, frame and sample indexes, in the order of the case's payload.
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::string statistic;
    double value = 0;

    bool operator==(const PerformanceAIEvidenceValidationError& other) const;

private:
    PerformanceAIEvidenceValidationError(const std::string& message, Case errorCase);
};

/// The first inconsistency of a run result.
class PerformanceResultValidationError : public Error {
public:
    enum class Case {
        unsupportedFormatVersion,
        nonpositiveInteger,
        nonpositiveSecondsValue,
        nonFiniteSecondsValue,
        nonpositiveScenarioVersion,
        negativeMissingDrawableCount,
        inconsistentFrameAggregates,
        duplicateFrameIndex,
        negativeFrameIndex,
        duplicateScenarioPass,
        emptyConfigurationID,
        negativeRepetitionIndex,
        scenarioPassModeMismatch,
        inconsistentFrameBudget,
        invalidWorkloadValidation,
        invalidMemorySample,
        invalidCaseTiming,
        invalidSystemStateSample,
        missingWorkloadValidation,
        completeRunHasInvalidWorkload,
        inconsistentAIEvidence,
        completeRunHasInvalidationReasons,
        invalidRunHasNoInvalidationReasons,
        recommendedSelectionIsNotStandard,
    };

    static PerformanceResultValidationError unsupportedFormatVersion(Int version);
    static PerformanceResultValidationError nonpositiveInteger(std::string field, Int value);
    static PerformanceResultValidationError nonpositiveSecondsValue(std::string field, double value);
    static PerformanceResultValidationError nonFiniteSecondsValue(std::string field, double value);
    static PerformanceResultValidationError nonpositiveScenarioVersion(std::string scenario, Int value);
    static PerformanceResultValidationError negativeMissingDrawableCount(std::string scenario, Int value);
    static PerformanceResultValidationError inconsistentFrameAggregates(std::string scenario);
    static PerformanceResultValidationError duplicateFrameIndex(std::string scenario, Int frameIndex);
    static PerformanceResultValidationError negativeFrameIndex(std::string scenario, Int frameIndex);
    static PerformanceResultValidationError duplicateScenarioPass(std::string scenario, std::string configurationID,
                                                                  Int repetitionIndex);
    static PerformanceResultValidationError emptyConfigurationID(std::string scenario);
    static PerformanceResultValidationError negativeRepetitionIndex(std::string scenario, Int value);
    static PerformanceResultValidationError scenarioPassModeMismatch(std::string scenario, PerformanceRunMode runMode,
                                                                     PerformanceRunMode passMode);
    static PerformanceResultValidationError inconsistentFrameBudget(std::string scenario);
    static PerformanceResultValidationError invalidWorkloadValidation(std::string scenario);
    static PerformanceResultValidationError invalidMemorySample(std::string scenario);
    static PerformanceResultValidationError invalidCaseTiming(std::string scenario);
    static PerformanceResultValidationError invalidSystemStateSample(Int index);
    static PerformanceResultValidationError missingWorkloadValidation(std::string scenario);
    static PerformanceResultValidationError completeRunHasInvalidWorkload(std::string scenario);
    static PerformanceResultValidationError inconsistentAIEvidence(std::string scenario,
                                                                   PerformanceAIEvidenceValidationError reason);
    static PerformanceResultValidationError of(Case errorCase);

    Case errorCase;
    /// The scenario's name or the field's key.
    std::string subject;
    std::string configurationID;
    Int integer = 0;
    double value = 0;
    std::optional<PerformanceRunMode> runMode;
    std::optional<PerformanceRunMode> passMode;
    std::optional<PerformanceAIEvidenceValidationError> reason;

    bool operator==(const PerformanceResultValidationError& other) const;

private:
    PerformanceResultValidationError(const std::string& message, Case errorCase);
};

}  // namespace vxm
