#include "Vexmoor_Editor/performance/PerformanceFrameAggregation.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/performance/PerformanceErrors.h"

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

using Metric = PerformanceFrameDurationMetric;

template <class Member>
std::optional<PerformanceDurationAggregate> aggregatePresent(std::span<const PerformanceFrameSample> samples,
                                                             Member member, Metric metric)
{
    std::vector<double> values;
    for (const PerformanceFrameSample& sample : samples) {
        if (const std::optional<double>& value = sample.*member)
            values.push_back(*value);
    }
    if (values.empty())
        return std::nullopt;
    return aggregateDurations(values, metric);
}

}  // namespace

double nearestRankPercentile(std::span<const double> sorted, double fraction)
{
    require(!sorted.empty(), "A percentile needs at least one value");
    const double rank = std::ceil(fraction * static_cast<double>(sorted.size()));
    const auto position = std::clamp<std::size_t>(rank < 1 ? 1 : static_cast<std::size_t>(rank), 1, sorted.size());
    return sorted[position - 1];
}

PerformanceDurationAggregate aggregateDurations(std::span<const double> samples, Metric metric)
{
    if (samples.empty())
        throw PerformanceAggregationError::emptySamples(metric);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double value = samples[index];
        if (!std::isfinite(value))
            throw PerformanceAggregationError::nonFiniteSample(metric, static_cast<Int>(index), value);
        if (value < 0)
            throw PerformanceAggregationError::negativeSample(metric, static_cast<Int>(index), value);
    }
    std::vector<double> sorted(samples.begin(), samples.end());
    std::stable_sort(sorted.begin(), sorted.end());
    return summariseSorted(sorted);
}

PerformanceDurationAggregate summariseSorted(std::span<const double> sorted)
{
    return {nearestRankPercentile(sorted, 0.5), nearestRankPercentile(sorted, 0.95),
            nearestRankPercentile(sorted, 0.99), sorted.back()};
}

void validateAggregate(const PerformanceDurationAggregate& aggregate, Metric metric)
{
    const std::pair<const char*, double> statistics[] = {{"p50", aggregate.p50Seconds},
                                                         {"p95", aggregate.p95Seconds},
                                                         {"p99", aggregate.p99Seconds},
                                                         {"max", aggregate.maxSeconds}};
    for (const auto& [statistic, value] : statistics) {
        if (!std::isfinite(value))
            throw PerformanceAggregationError::nonFiniteAggregate(metric, statistic, value);
        if (value < 0)
            throw PerformanceAggregationError::negativeAggregate(metric, statistic, value);
    }
}

PerformanceFrameAggregates aggregateFrames(std::span<const PerformanceFrameSample> samples)
{
    std::vector<double> values(samples.size());
    std::ranges::transform(samples, values.begin(), &PerformanceFrameSample::cpuFrameSeconds);
    PerformanceFrameAggregates aggregates;
    aggregates.cpuFrameSeconds = aggregateDurations(values, Metric::cpuFrame);
    std::ranges::transform(samples, values.begin(), &PerformanceFrameSample::gpuBackpressureWaitSeconds);
    aggregates.gpuBackpressureWaitSeconds = aggregateDurations(values, Metric::gpuBackpressureWait);
    aggregates.frameIntervalSeconds =
        aggregatePresent(samples, &PerformanceFrameSample::frameIntervalSeconds, Metric::frameInterval);
    aggregates.gpuExecutionSeconds =
        aggregatePresent(samples, &PerformanceFrameSample::gpuExecutionSeconds, Metric::gpuExecution);
    aggregates.presentationIntervalSeconds =
        aggregatePresent(samples, &PerformanceFrameSample::presentationIntervalSeconds, Metric::presentationInterval);
    return aggregates;
}

PerformanceFrameBudgetSummary frameBudget(std::span<const PerformanceFrameSample> samples, Int missingDrawableCount,
                                          double target)
{
    if (!std::isfinite(target) || target <= 0)
        fatal("Performance frame budget target duration must be finite and positive; received " + secondsText(target));
    Int total = 0;
    Int run = 0;
    Int longest = 0;
    Int pending = 0;
    const auto flush = [&] {
        total += pending;
        run += pending;
        longest = std::max(longest, run);
        pending = 0;
    };
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const PerformanceFrameSample& sample = samples[index];
        if (index > 0 && sample.frameIndex != samples[index - 1].frameIndex + 1) {
            if (pending >= 1) {
                total += pending;
                longest = std::max(longest, run + pending);
            }
            pending = 0;
            run = 0;
        }
        if (!sample.drawablePresented && sample.drawableWasAvailable) {
            ++pending;
            continue;
        }
        if (sample.drawablePresented) {
            const std::optional<double> interval =
                sample.presentationIntervalSeconds ? sample.presentationIntervalSeconds : sample.frameIntervalSeconds;
            if (interval && *interval >= 1.5 * target) {
                const Int misses = saturatingInt(std::round(*interval / target)) - 1;
                pending = std::max(pending, misses);
            }
        }
        if (pending >= 1)
            flush();
        else
            run = 0;
    }
    if (pending >= 1) {
        total += pending;
        longest = std::max(longest, run + pending);
    }
    return {target, total, longest, missingDrawableCount};
}

}  // namespace vxm
