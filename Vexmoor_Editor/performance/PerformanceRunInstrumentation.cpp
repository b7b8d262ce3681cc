#include "Vexmoor_Editor/performance/PerformanceRunInstrumentation.h"

#include "Platform/base/Log.h"

#include <utility>

namespace vxm {
namespace {

constexpr Log log("performance");

}  // namespace

void PerformanceRunInstrumentation::beginCase(std::string_view scenarioName, double now)
{
    endCase(now);
    interval_ = Interval{std::string(scenarioName), now};
    log.info("Performance Case began: {}", scenarioName);
}

void PerformanceRunInstrumentation::endCase(double now)
{
    if (const std::optional<Interval> interval = std::exchange(interval_, std::nullopt))
        log.info("Performance Case ended: {} after {:.3f} s", interval->name, now - interval->beganAt);
}

void PerformanceRunInstrumentation::logAssemblyFailure(std::string_view scenarioName, std::string_view errorDescription)
{
    log.error("Could not assemble {}: {}", scenarioName, errorDescription);
}

}  // namespace vxm
