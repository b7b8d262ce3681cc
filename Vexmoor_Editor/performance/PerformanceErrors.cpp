#include "Vexmoor_Editor/performance/PerformanceErrors.h"

#include <fmt/format.h>

#include <bit>

namespace vxm {
namespace {

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string_view name(PerformanceFrameDurationMetric metric)
{
    return rawValue(metric);
}

}  // namespace

// Aggregation.

PerformanceAggregationError::PerformanceAggregationError(const std::string& message, Case errorCase,
                                                         PerformanceFrameDurationMetric metric)
    : Error(message), errorCase(errorCase), metric(metric)
{
}

PerformanceAggregationError PerformanceAggregationError::emptySamples(PerformanceFrameDurationMetric metric)
{
    return {fmt::format("Cannot aggregate {} because no samples were provided", name(metric)), Case::emptySamples,
            metric};
}

PerformanceAggregationError PerformanceAggregationError::nonFiniteSample(PerformanceFrameDurationMetric metric,
                                                                         Int index, double value)
{
    PerformanceAggregationError error(
        fmt::format("Cannot aggregate {} sample at index {}: expected a finite seconds value, received {}",
                    name(metric), index, secondsText(value)),
        Case::nonFiniteSample, metric);
    error.sampleIndex = index;
    error.value = value;
    return error;
}

PerformanceAggregationError PerformanceAggregationError::negativeSample(PerformanceFrameDurationMetric metric,
                                                                        Int index, double value)
{
    PerformanceAggregationError error(
        fmt::format("Cannot aggregate {} sample at index {}: expected a nonnegative seconds value, received {}",
                    name(metric), index, secondsText(value)),
        Case::negativeSample, metric);
    error.sampleIndex = index;
    error.value = value;
    return error;
}

PerformanceAggregationError PerformanceAggregationError::nonFiniteAggregate(PerformanceFrameDurationMetric metric,
                                                                            std::string statistic, double value)
{
    PerformanceAggregationError error(fmt::format("Cannot validate {} {}: expected a finite seconds value, received {}",
                                                  name(metric), statistic, secondsText(value)),
                                      Case::nonFiniteAggregate, metric);
    error.statistic = std::move(statistic);
    error.value = value;
    return error;
}

PerformanceAggregationError PerformanceAggregationError::negativeAggregate(PerformanceFrameDurationMetric metric,
                                                                           std::string statistic, double value)
{
    PerformanceAggregationError error(
        fmt::format("Cannot validate {} {}: expected a nonnegative seconds value, received {}", name(metric), statistic,
                    secondsText(value)),
        Case::negativeAggregate, metric);
    error.statistic = std::move(statistic);
    error.value = value;
    return error;
}

bool PerformanceAggregationError::operator==(const PerformanceAggregationError& other) const
{
    return errorCase == other.errorCase && metric == other.metric && sampleIndex == other.sampleIndex &&
           statistic == other.statistic && sameBits(value, other.value);
}

// AI evidence.

PerformanceAIEvidenceValidationError::PerformanceAIEvidenceValidationError(const std::string& message, Case errorCase)
    : Error(message), errorCase(errorCase)
{
}

namespace {

using AIError = PerformanceAIEvidenceValidationError;

AIError aiError(const std::string& message, AIError::Case errorCase, std::uint64_t first = 0, std::uint64_t second = 0,
                double value = 0)
{
    AIError error = AIError::of(errorCase);
    static_cast<Error&>(error) = Error(message);
    error.first = first;
    error.second = second;
    error.value = value;
    return error;
}

std::uint64_t bits(Int value)
{
    return static_cast<std::uint64_t>(value);
}

}  // namespace

AIError AIError::of(Case errorCase)
{
    static constexpr std::array<std::string_view, 21> fixedMessages{
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "AI evidence has no fixture fingerprint",
        "AI evidence has no tick samples",
        "AI evidence has no gameplay activity samples",
        "Gameplay activity does not cover every measurement frame",
        "AI elapsed aggregates do not match raw tick samples",
        "AI work-counter totals do not match raw tick samples",
        "AI work-counter total overflowed",
    };
    return {std::string(fixedMessages[static_cast<std::size_t>(errorCase)]), errorCase};
}

AIError AIError::duplicateTickID(std::uint64_t tickID)
{
    return aiError(fmt::format("AI evidence contains duplicate tick ID {}", tickID), Case::duplicateTickID, tickID);
}

AIError AIError::nonmonotonicTickID(std::uint64_t previous, std::uint64_t current)
{
    return aiError(fmt::format("AI evidence tick ID {} does not follow {}", current, previous),
                   Case::nonmonotonicTickID, previous, current);
}

AIError AIError::tickFrameNotInMeasurementWindow(std::uint64_t tickID, Int frameIndex)
{
    return aiError(fmt::format("AI tick {} references frame {} outside the measurement window", tickID, frameIndex),
                   Case::tickFrameNotInMeasurementWindow, tickID, bits(frameIndex));
}

AIError AIError::activityFrameNotInMeasurementWindow(Int frameIndex)
{
    return aiError(fmt::format("Gameplay activity references frame {} outside the measurement window", frameIndex),
                   Case::activityFrameNotInMeasurementWindow, bits(frameIndex));
}

AIError AIError::duplicateGameplayActivityFrame(Int frameIndex)
{
    return aiError(fmt::format("Gameplay activity contains duplicate frame {}", frameIndex),
                   Case::duplicateGameplayActivityFrame, bits(frameIndex));
}

AIError AIError::nonFiniteSimulationDelta(Int sampleIndex, double value)
{
    return aiError(fmt::format("AI tick sample {} has a non-finite simulation delta", sampleIndex),
                   Case::nonFiniteSimulationDelta, bits(sampleIndex), 0, value);
}

AIError AIError::negativeSimulationDelta(Int sampleIndex, double value)
{
    return aiError(fmt::format("AI tick sample {} has a negative simulation delta", sampleIndex),
                   Case::negativeSimulationDelta, bits(sampleIndex), 0, value);
}

AIError AIError::nonFiniteTickElapsed(Int sampleIndex, double value)
{
    return aiError(fmt::format("AI tick sample {} has a non-finite elapsed duration", sampleIndex),
                   Case::nonFiniteTickElapsed, bits(sampleIndex), 0, value);
}

AIError AIError::negativeTickElapsed(Int sampleIndex, double value)
{
    return aiError(fmt::format("AI tick sample {} has a negative elapsed duration", sampleIndex),
                   Case::negativeTickElapsed, bits(sampleIndex), 0, value);
}

AIError AIError::invalidComposition(Int sampleIndex)
{
    return aiError(fmt::format("AI tick sample {} has an invalid active composition", sampleIndex),
                   Case::invalidComposition, bits(sampleIndex));
}

AIError AIError::negativeWorkCounter(Int sampleIndex)
{
    return aiError(fmt::format("AI tick sample {} has a negative work counter", sampleIndex), Case::negativeWorkCounter,
                   bits(sampleIndex));
}

AIError AIError::negativeGameplayActivityCount(Int frameIndex)
{
    return aiError(fmt::format("Gameplay activity frame {} has a negative count", frameIndex),
                   Case::negativeGameplayActivityCount, bits(frameIndex));
}

AIError AIError::nonFiniteElapsedAggregate(std::string statistic, double value)
{
    AIError error = aiError(fmt::format("AI elapsed {} aggregate is non-finite", statistic),
                            Case::nonFiniteElapsedAggregate, 0, 0, value);
    error.statistic = std::move(statistic);
    return error;
}

AIError AIError::negativeElapsedAggregate(std::string statistic, double value)
{
    AIError error = aiError(fmt::format("AI elapsed {} aggregate is negative", statistic),
                            Case::negativeElapsedAggregate, 0, 0, value);
    error.statistic = std::move(statistic);
    return error;
}

bool AIError::operator==(const AIError& other) const
{
    return errorCase == other.errorCase && first == other.first && second == other.second &&
           statistic == other.statistic && sameBits(value, other.value);
}

// Result validation.

PerformanceResultValidationError::PerformanceResultValidationError(const std::string& message, Case errorCase)
    : Error(message), errorCase(errorCase)
{
}

namespace {

using ResultError = PerformanceResultValidationError;

ResultError resultError(const std::string& message, ResultError::Case errorCase, std::string subject = {},
                        Int integer = 0, double value = 0)
{
    ResultError error = ResultError::of(errorCase);
    static_cast<Error&>(error) = Error(message);
    error.subject = std::move(subject);
    error.integer = integer;
    error.value = value;
    return error;
}

}  // namespace

ResultError ResultError::of(Case errorCase)
{
    std::string_view message;
    switch (errorCase) {
    case Case::completeRunHasInvalidationReasons:
        message = "A complete performance run cannot contain invalidation reasons";
        break;
    case Case::invalidRunHasNoInvalidationReasons:
        message = "An invalid performance run must contain at least one invalidation reason";
        break;
    case Case::recommendedSelectionIsNotStandard:
        message = "A recommended render selection must use the standard render quality configuration";
        break;
    default: break;
    }
    return {std::string(message), errorCase};
}

ResultError ResultError::unsupportedFormatVersion(Int version)
{
    return resultError(fmt::format("Performance result format version {} is unsupported", version),
                       Case::unsupportedFormatVersion, {}, version);
}

ResultError ResultError::nonpositiveInteger(std::string field, Int value)
{
    return resultError(fmt::format("{} must be positive; received {}", field, value), Case::nonpositiveInteger, field,
                       value);
}

ResultError ResultError::nonpositiveSecondsValue(std::string field, double value)
{
    return resultError(fmt::format("{} must be positive; received {}", field, secondsText(value)),
                       Case::nonpositiveSecondsValue, field, 0, value);
}

ResultError ResultError::nonFiniteSecondsValue(std::string field, double value)
{
    return resultError(fmt::format("{} must be finite; received {}", field, secondsText(value)),
                       Case::nonFiniteSecondsValue, field, 0, value);
}

ResultError ResultError::nonpositiveScenarioVersion(std::string scenario, Int value)
{
    return resultError(fmt::format("Scenario {} version must be positive; received {}", scenario, value),
                       Case::nonpositiveScenarioVersion, scenario, value);
}

ResultError ResultError::negativeMissingDrawableCount(std::string scenario, Int value)
{
    return resultError(
        fmt::format("Scenario {} missing drawable count cannot be negative; received {}", scenario, value),
        Case::negativeMissingDrawableCount, scenario, value);
}

ResultError ResultError::inconsistentFrameAggregates(std::string scenario)
{
    return resultError(fmt::format("Scenario {} frame aggregates do not match its frame samples", scenario),
                       Case::inconsistentFrameAggregates, scenario);
}

ResultError ResultError::duplicateFrameIndex(std::string scenario, Int frameIndex)
{
    return resultError(fmt::format("Scenario {} contains duplicate frame index {}", scenario, frameIndex),
                       Case::duplicateFrameIndex, scenario, frameIndex);
}

ResultError ResultError::negativeFrameIndex(std::string scenario, Int frameIndex)
{
    return resultError(fmt::format("Scenario {} contains negative frame index {}", scenario, frameIndex),
                       Case::negativeFrameIndex, scenario, frameIndex);
}

ResultError ResultError::duplicateScenarioPass(std::string scenario, std::string configurationID, Int repetitionIndex)
{
    ResultError error = resultError(
        fmt::format("Scenario {} duplicates pass {} repetition {}", scenario, configurationID, repetitionIndex),
        Case::duplicateScenarioPass, scenario, repetitionIndex);
    error.configurationID = std::move(configurationID);
    return error;
}

ResultError ResultError::emptyConfigurationID(std::string scenario)
{
    return resultError(fmt::format("Scenario {} has an empty configuration ID", scenario), Case::emptyConfigurationID,
                       scenario);
}

ResultError ResultError::negativeRepetitionIndex(std::string scenario, Int value)
{
    return resultError(fmt::format("Scenario {} has a negative repetition index {}", scenario, value),
                       Case::negativeRepetitionIndex, scenario, value);
}

ResultError ResultError::scenarioPassModeMismatch(std::string scenario, PerformanceRunMode runMode,
                                                  PerformanceRunMode passMode)
{
    ResultError error = resultError(fmt::format("Scenario {} pass mode {} does not match run mode {}", scenario,
                                                rawValue(passMode), rawValue(runMode)),
                                    Case::scenarioPassModeMismatch, scenario);
    error.runMode = runMode;
    error.passMode = passMode;
    return error;
}

ResultError ResultError::inconsistentFrameBudget(std::string scenario)
{
    return resultError(fmt::format("Scenario {} frame-budget summary does not match its raw frame samples", scenario),
                       Case::inconsistentFrameBudget, scenario);
}

ResultError ResultError::invalidWorkloadValidation(std::string scenario)
{
    return resultError(fmt::format("Scenario {} has an invalid workload-validation record", scenario),
                       Case::invalidWorkloadValidation, scenario);
}

ResultError ResultError::invalidMemorySample(std::string scenario)
{
    return resultError(fmt::format("Scenario {} has an invalid memory sample", scenario), Case::invalidMemorySample,
                       scenario);
}

ResultError ResultError::invalidCaseTiming(std::string scenario)
{
    return resultError(fmt::format("Scenario {} has invalid timing", scenario), Case::invalidCaseTiming, scenario);
}

ResultError ResultError::invalidSystemStateSample(Int index)
{
    return resultError(fmt::format("System-state sample {} is invalid", index), Case::invalidSystemStateSample, {},
                       index);
}

ResultError ResultError::missingWorkloadValidation(std::string scenario)
{
    return resultError(fmt::format("Complete performance run has no workload validation for {}", scenario),
                       Case::missingWorkloadValidation, scenario);
}

ResultError ResultError::completeRunHasInvalidWorkload(std::string scenario)
{
    return resultError(fmt::format("Complete performance run has an unmet workload requirement in {}", scenario),
                       Case::completeRunHasInvalidWorkload, scenario);
}

ResultError ResultError::inconsistentAIEvidence(std::string scenario, PerformanceAIEvidenceValidationError reason)
{
    ResultError error = resultError(fmt::format("Scenario {} AI evidence is invalid: {}", scenario, reason.what()),
                                    Case::inconsistentAIEvidence, scenario);
    error.reason = std::move(reason);
    return error;
}

bool ResultError::operator==(const ResultError& other) const
{
    return errorCase == other.errorCase && subject == other.subject && configurationID == other.configurationID &&
           integer == other.integer && sameBits(value, other.value) && runMode == other.runMode &&
           passMode == other.passMode && reason == other.reason;
}

}  // namespace vxm
