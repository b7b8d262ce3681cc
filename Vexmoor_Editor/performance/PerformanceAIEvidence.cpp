#include "Vexmoor_Editor/performance/PerformanceAIEvidence.h"

#include "Vexmoor_Editor/performance/PerformanceErrors.h"
#include "Vexmoor_Editor/performance/PerformanceFrameAggregation.h"

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

using AIError = PerformanceAIEvidenceValidationError;

constexpr std::uint64_t firstUnsignedBeyondInt = std::uint64_t(1) << 63;

PerformanceAITickElapsedAggregates aggregatesOf(std::span<const PerformanceAITickSample> samples)
{
    if (samples.empty())
        throw AIError::of(AIError::Case::emptyTickSamples);
    std::vector<double> values;
    values.reserve(samples.size());
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double value = samples[index].elapsedSeconds;
        if (!std::isfinite(value))
            throw AIError::nonFiniteTickElapsed(static_cast<Int>(index), value);
        if (value < 0)
            throw AIError::negativeTickElapsed(static_cast<Int>(index), value);
        values.push_back(value);
    }
    std::stable_sort(values.begin(), values.end());
    const PerformanceDurationAggregate summary = summariseSorted(values);
    return {summary.p50Seconds, summary.p95Seconds, summary.p99Seconds, summary.maxSeconds};
}

}  // namespace

PerformanceAIEvidence makeAIEvidence(std::string fixtureFingerprint,
                                     std::span<const EnemyAITickObservation> tickObservations,
                                     std::span<const PerformanceGameplayActivityObservation> activityObservations)
{
    PerformanceAIEvidence evidence;
    evidence.fixtureFingerprint = std::move(fixtureFingerprint);
    evidence.tickSamples.reserve(tickObservations.size());
    for (std::size_t index = 0; index < tickObservations.size(); ++index) {
        const EnemyAITickObservation& tick = tickObservations[index];
        if (!tick.rendererFrameID || *tick.rendererFrameID >= firstUnsignedBeyondInt)
            throw AIError::tickFrameNotInMeasurementWindow(tick.tickID, -1);
        if (!std::isfinite(tick.elapsed))
            throw AIError::nonFiniteTickElapsed(static_cast<Int>(index), tick.elapsed);
        const EnemyAIWorkCounters& work = tick.workCounters;
        evidence.tickSamples.push_back({
            .tickID = tick.tickID,
            .rendererFrameIndex = static_cast<Int>(*tick.rendererFrameID),
            .simulationDeltaSeconds = tick.simulationDelta,
            .elapsedSeconds = tick.elapsed,
            .activeComposition = {tick.activeComposition.totalEnemyCount, tick.activeComposition.mobileEnemyCount,
                                  tick.activeComposition.turretEnemyCount},
            .workCounters = {work.lineOfSightQueryCount, work.routeSearchCount, work.motionRequestCount,
                             work.motionInteractionPairCount, work.acceptedShotCount},
        });
    }
    evidence.gameplayActivitySamples.reserve(activityObservations.size());
    for (const PerformanceGameplayActivityObservation& activity : activityObservations) {
        if (activity.rendererFrameID >= firstUnsignedBeyondInt)
            throw AIError::activityFrameNotInMeasurementWindow(-1);
        evidence.gameplayActivitySamples.push_back({static_cast<Int>(activity.rendererFrameID),
                                                    activity.activeEnemyProjectileCount, activity.movingEnemyCount,
                                                    activity.processedEnemyProjectileContactCount});
    }
    evidence.tickElapsedAggregates = aggregateTickElapsed(evidence.tickSamples);
    evidence.workCounterTotals = totalWorkCounters(evidence.tickSamples);
    return evidence;
}

PerformanceAITickElapsedAggregates aggregateTickElapsed(std::span<const PerformanceAITickSample> samples)
{
    return aggregatesOf(samples);
}

PerformanceAIWorkCounterTotals totalWorkCounters(std::span<const PerformanceAITickSample> samples)
{
    PerformanceAIWorkCounterTotals totals;
    const auto add = [](Int& total, Int value) {
        const std::optional<Int> sum = checkedAdd(total, value);
        if (!sum)
            throw AIError::of(AIError::Case::counterTotalOverflow);
        total = *sum;
    };
    for (Int PerformanceAIWorkCounters::*counter :
         {&PerformanceAIWorkCounters::lineOfSightQueryCount, &PerformanceAIWorkCounters::routeSearchCount,
          &PerformanceAIWorkCounters::motionRequestCount, &PerformanceAIWorkCounters::motionInteractionPairCount,
          &PerformanceAIWorkCounters::acceptedShotCount}) {
        for (const PerformanceAITickSample& sample : samples)
            add(totals.*counter, sample.workCounters.*counter);
    }
    return totals;
}

void validateTickElapsedAggregates(const PerformanceAITickElapsedAggregates& aggregates)
{
    const std::pair<const char*, double> statistics[] = {{"p50", aggregates.p50Seconds},
                                                         {"p95", aggregates.p95Seconds},
                                                         {"p99", aggregates.p99Seconds},
                                                         {"max", aggregates.maxSeconds}};
    for (const auto& [statistic, value] : statistics) {
        if (!std::isfinite(value))
            throw AIError::nonFiniteElapsedAggregate(statistic, value);
        if (value < 0)
            throw AIError::negativeElapsedAggregate(statistic, value);
    }
}

void validateAIEvidence(const PerformanceAIEvidence& evidence, const std::unordered_set<Int>& window,
                        bool requiresCompleteGameplayActivity)
{
    if (evidence.fixtureFingerprint.empty())
        throw AIError::of(AIError::Case::emptyFixtureFingerprint);
    if (evidence.tickSamples.empty())
        throw AIError::of(AIError::Case::emptyTickSamples);
    if (requiresCompleteGameplayActivity && evidence.gameplayActivitySamples.empty())
        throw AIError::of(AIError::Case::emptyGameplayActivitySamples);

    for (std::size_t index = 0; index < evidence.tickSamples.size(); ++index) {
        const PerformanceAITickSample& sample = evidence.tickSamples[index];
        const Int sampleIndex = static_cast<Int>(index);
        if (index > 0) {
            const std::uint64_t previous = evidence.tickSamples[index - 1].tickID;
            if (sample.tickID == previous)
                throw AIError::duplicateTickID(sample.tickID);
            if (sample.tickID < previous)
                throw AIError::nonmonotonicTickID(previous, sample.tickID);
        }
        if (!window.contains(sample.rendererFrameIndex))
            throw AIError::tickFrameNotInMeasurementWindow(sample.tickID, sample.rendererFrameIndex);
        if (!std::isfinite(sample.simulationDeltaSeconds))
            throw AIError::nonFiniteSimulationDelta(sampleIndex, sample.simulationDeltaSeconds);
        if (sample.simulationDeltaSeconds < 0)
            throw AIError::negativeSimulationDelta(sampleIndex, sample.simulationDeltaSeconds);
        if (!std::isfinite(sample.elapsedSeconds))
            throw AIError::nonFiniteTickElapsed(sampleIndex, sample.elapsedSeconds);
        if (sample.elapsedSeconds < 0)
            throw AIError::negativeTickElapsed(sampleIndex, sample.elapsedSeconds);
        const PerformanceAIActiveCompositionSample& composition = sample.activeComposition;
        if (composition.totalEnemyCount < 0 || composition.mobileEnemyCount < 0 || composition.turretEnemyCount < 0 ||
            checkedAdd(composition.mobileEnemyCount, composition.turretEnemyCount) != composition.totalEnemyCount)
            throw AIError::invalidComposition(sampleIndex);
        const PerformanceAIWorkCounters& work = sample.workCounters;
        if (work.lineOfSightQueryCount < 0 || work.routeSearchCount < 0 || work.motionRequestCount < 0 ||
            work.motionInteractionPairCount < 0 || work.acceptedShotCount < 0)
            throw AIError::negativeWorkCounter(sampleIndex);
    }

    std::unordered_set<Int> activityFrames;
    for (const PerformanceGameplayActivitySample& sample : evidence.gameplayActivitySamples) {
        if (!window.contains(sample.rendererFrameIndex))
            throw AIError::activityFrameNotInMeasurementWindow(sample.rendererFrameIndex);
        if (!activityFrames.insert(sample.rendererFrameIndex).second)
            throw AIError::duplicateGameplayActivityFrame(sample.rendererFrameIndex);
        if (sample.activeEnemyProjectileCount < 0 || sample.movingEnemyCount < 0 ||
            sample.processedEnemyProjectileContactCount < 0)
            throw AIError::negativeGameplayActivityCount(sample.rendererFrameIndex);
    }
    // Every activity frame lies in the window, so equal sizes mean equal sets.
    if (requiresCompleteGameplayActivity && activityFrames.size() != window.size())
        throw AIError::of(AIError::Case::incompleteGameplayActivitySamples);

    const PerformanceAITickElapsedAggregates recomputed = aggregatesOf(evidence.tickSamples);
    validateTickElapsedAggregates(evidence.tickElapsedAggregates);
    if (!(evidence.tickElapsedAggregates == recomputed))
        throw AIError::of(AIError::Case::inconsistentTickElapsedAggregates);
    if (!(totalWorkCounters(evidence.tickSamples) == evidence.workCounterTotals))
        throw AIError::of(AIError::Case::inconsistentWorkCounterTotals);
}

}  // namespace vxm
