#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/performance/PerformanceAIEvidence.h"
#include "Vexmoor_Editor/performance/PerformanceErrors.h"
#include "Vexmoor_Editor/performance/PerformanceFrameAggregation.h"
#include "Vexmoor_Editor/performance/PerformanceRunResult.h"

#include <fmt/format.h>

#include <cmath>
#include <unordered_set>

namespace vxm {
namespace {

using ResultError = PerformanceResultValidationError;
using Metric = PerformanceFrameDurationMetric;

void requirePositiveReal(const char* field, double value, bool mayBeZero = false)
{
    if (!std::isfinite(value))
        throw ResultError::nonFiniteSecondsValue(field, value);
    if (mayBeZero ? value < 0 : value <= 0)
        throw ResultError::nonpositiveSecondsValue(field, value);
}

void requirePositiveInteger(const char* field, Int value)
{
    if (value < 1)
        throw ResultError::nonpositiveInteger(field, value);
}

void validateStatusAndReasons(const PerformanceRunResult& result)
{
    if (result.status == PerformanceRunStatus::invalid) {
        if (result.invalidationReasons.empty())
            throw ResultError::of(ResultError::Case::invalidRunHasNoInvalidationReasons);
        return;
    }
    if (!result.invalidationReasons.empty())
        throw ResultError::of(ResultError::Case::completeRunHasInvalidationReasons);
    for (const PerformanceScenarioResult& scenario : result.scenarioResults) {
        if (!scenario.workloadValidation)
            throw ResultError::missingWorkloadValidation(scenario.scenario.name);
        if (!scenario.workloadValidation->isFulfilled())
            throw ResultError::completeRunHasInvalidWorkload(scenario.scenario.name);
    }
}

void validateEnvironment(const PerformanceRunResult& result)
{
    const PerformanceEnvironment& environment = result.environment;
    requirePositiveReal("viewWidthPoints", environment.viewWidthPoints);
    requirePositiveReal("viewHeightPoints", environment.viewHeightPoints);
    requirePositiveReal("requestedRefreshRateHz", environment.requestedRefreshRateHz);
    requirePositiveReal("observedRefreshRateHz", environment.observedRefreshRateHz,
                        result.status == PerformanceRunStatus::invalid);
    requirePositiveInteger("drawableWidthPixels", environment.drawableWidthPixels);
    requirePositiveInteger("drawableHeightPixels", environment.drawableHeightPixels);
    requirePositiveInteger("gameplayLogicalWidth", environment.gameplayLogicalWidth);
    requirePositiveInteger("gameplayLogicalHeight", environment.gameplayLogicalHeight);
    requirePositiveInteger("displayScale", environment.displayScale);
}

void validateScenario(const PerformanceRunResult& result, const PerformanceScenarioResult& scenario,
                      std::unordered_set<std::string>& passKeys)
{
    const std::string& name = scenario.scenario.name;
    if (scenario.scenario.version < 1)
        throw ResultError::nonpositiveScenarioVersion(name, scenario.scenario.version);
    if (scenario.missingDrawableCount < 0)
        throw ResultError::negativeMissingDrawableCount(name, scenario.missingDrawableCount);
    if (scenario.pass.configurationID.empty())
        throw ResultError::emptyConfigurationID(name);
    if (scenario.pass.repetitionIndex < 0)
        throw ResultError::negativeRepetitionIndex(name, scenario.pass.repetitionIndex);
    if (scenario.pass.mode != result.mode)
        throw ResultError::scenarioPassModeMismatch(name, result.mode, scenario.pass.mode);
    const std::string passKey =
        fmt::format("{}|{}|{}|{}|{}|{}", name, scenario.scenario.version, scenario.scenario.variant,
                    rawValue(scenario.pass.mode), scenario.pass.configurationID, scenario.pass.repetitionIndex);
    if (!passKeys.insert(passKey).second)
        throw ResultError::duplicateScenarioPass(name, scenario.pass.configurationID, scenario.pass.repetitionIndex);

    std::unordered_set<Int> window;
    for (const PerformanceFrameSample& sample : scenario.frameSamples) {
        if (sample.frameIndex < 0)
            throw ResultError::negativeFrameIndex(name, sample.frameIndex);
        if (!window.insert(sample.frameIndex).second)
            throw ResultError::duplicateFrameIndex(name, sample.frameIndex);
    }

    const PerformanceFrameAggregates recomputed = aggregateFrames(scenario.frameSamples);
    const PerformanceFrameAggregates& stored = scenario.frameAggregates;
    validateAggregate(stored.cpuFrameSeconds, Metric::cpuFrame);
    validateAggregate(stored.gpuBackpressureWaitSeconds, Metric::gpuBackpressureWait);
    if (stored.frameIntervalSeconds)
        validateAggregate(*stored.frameIntervalSeconds, Metric::frameInterval);
    if (stored.gpuExecutionSeconds)
        validateAggregate(*stored.gpuExecutionSeconds, Metric::gpuExecution);
    if (stored.presentationIntervalSeconds)
        validateAggregate(*stored.presentationIntervalSeconds, Metric::presentationInterval);
    if (!(stored == recomputed))
        throw ResultError::inconsistentFrameAggregates(name);

    // A stored target that could never have been measured against is a fault of the document, not of this process.
    const double target = scenario.frameBudget.targetFrameDurationSeconds;
    if (!std::isfinite(target) || target <= 0)
        throw ResultError::inconsistentFrameBudget(name);
    if (!(frameBudget(scenario.frameSamples, scenario.missingDrawableCount, target) == scenario.frameBudget))
        throw ResultError::inconsistentFrameBudget(name);

    if (scenario.workloadValidation && !scenario.workloadValidation->isWellFormed())
        throw ResultError::invalidWorkloadValidation(name);
    for (const PerformanceMemorySample& sample : scenario.memorySamples) {
        if (!isFiniteNonNegative(sample.runElapsedSeconds))
            throw ResultError::invalidMemorySample(name);
    }
    if (const std::optional<PerformanceCaseTiming>& timing = scenario.timing) {
        if (!isFiniteNonNegative(timing->runStartedElapsedSeconds) ||
            !isFiniteNonNegative(timing->preparationSeconds) || !isFiniteNonNegative(timing->readinessSeconds) ||
            !isFiniteNonNegative(timing->measurementSeconds))
            throw ResultError::invalidCaseTiming(name);
    }
    if (scenario.aiEvidence) {
        try {
            validateAIEvidence(*scenario.aiEvidence, window, name != "interface-transitions");
        } catch (const PerformanceAIEvidenceValidationError& reason) {
            throw ResultError::inconsistentAIEvidence(name, reason);
        }
    }
}

}  // namespace

bool PerformanceWorkloadValidation::isFulfilled() const
{
    return completedCycleCount >= requiredCycleCount &&
           std::ranges::all_of(requirements, &PerformanceWorkloadRequirement::isMet);
}

bool PerformanceWorkloadValidation::isWellFormed() const
{
    return requiredCycleCount >= 0 && completedCycleCount >= 0 &&
           std::ranges::all_of(requirements, &PerformanceWorkloadRequirement::isWellFormed);
}

void PerformanceRunResult::validate() const
{
    if (formatVersion != currentFormatVersion)
        throw ResultError::unsupportedFormatVersion(formatVersion);
    validateStatusAndReasons(*this);
    if (renderSelection.kind == PerformanceRenderSelectionKind::recommended &&
        !(renderSelection.configuration == PerformanceRenderSelection::standardConfiguration()))
        throw ResultError::of(ResultError::Case::recommendedSelectionIsNotStandard);
    validateEnvironment(*this);
    std::unordered_set<std::string> passKeys;
    for (const PerformanceScenarioResult& scenario : scenarioResults)
        validateScenario(*this, scenario, passKeys);
    for (std::size_t index = 0; index < systemStateSamples.size(); ++index) {
        if (!isFiniteNonNegative(systemStateSamples[index].runElapsedSeconds))
            throw ResultError::invalidSystemStateSample(static_cast<Int>(index));
    }
}

}  // namespace vxm
