#pragma once

#include "Vexmoor_Editor/performance/PerformanceRunResult.h"
#include "Vexmoor_Editor/runtime/ai/EnemyAITickObservation.h"

#include <span>
#include <unordered_set>

namespace vxm {

// What the enemy AI did in a pass, built from the gameplay scene's observations and checked against the pass's
// measurement window. Every operation throws `PerformanceAIEvidenceValidationError`.

/// The evidence of these observations, in their order.
PerformanceAIEvidence makeAIEvidence(std::string fixtureFingerprint,
                                     std::span<const EnemyAITickObservation> tickObservations,
                                     std::span<const PerformanceGameplayActivityObservation> activityObservations);

PerformanceAITickElapsedAggregates aggregateTickElapsed(std::span<const PerformanceAITickSample> samples);
/// Zero for no samples.
PerformanceAIWorkCounterTotals totalWorkCounters(std::span<const PerformanceAITickSample> samples);
void validateTickElapsedAggregates(const PerformanceAITickElapsedAggregates& aggregates);

/// The window is the set of the pass's frame indexes. Every fixture but the interface one requires activity in
/// each frame of it.
void validateAIEvidence(const PerformanceAIEvidence& evidence, const std::unordered_set<Int>& measurementFrameIndexes,
                        bool requiresCompleteGameplayActivity);

}  // namespace vxm
