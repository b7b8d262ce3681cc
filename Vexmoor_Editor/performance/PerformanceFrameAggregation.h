#pragma once

#include "Vexmoor_Editor/performance/PerformanceRunResult.h"

#include <span>

namespace vxm {

/// The entry at nearest rank `fraction` of a list sorted ascending; the list must not be empty.
double nearestRankPercentile(std::span<const double> sorted, double fraction);

/// The nearest-rank p50, p95 and p99 and the maximum of a list sorted ascending, which must not be empty.
PerformanceDurationAggregate summariseSorted(std::span<const double> sorted);

/// Percentiles and maximum of one series; throws `PerformanceAggregationError` for an empty list or a sample that is
/// not finite or below zero.
PerformanceDurationAggregate aggregateDurations(std::span<const double> samples, PerformanceFrameDurationMetric metric);
/// Throws `PerformanceAggregationError` for the first stored value that is not finite or below zero.
void validateAggregate(const PerformanceDurationAggregate& aggregate, PerformanceFrameDurationMetric metric);

/// The summaries of every series of a pass; the optional ones only where a sample carries them.
PerformanceFrameAggregates aggregateFrames(std::span<const PerformanceFrameSample> samples);

/// How many display refreshes the pass missed against a target, which must be finite and positive.
PerformanceFrameBudgetSummary frameBudget(std::span<const PerformanceFrameSample> samples, Int missingDrawableCount,
                                          double targetFrameDurationSeconds);

}  // namespace vxm
