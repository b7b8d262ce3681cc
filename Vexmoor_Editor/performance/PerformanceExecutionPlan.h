#pragma once

#include "Vexmoor_Editor/performance/PerformanceRunResult.h"

#include <span>
#include <string>
#include <vector>

namespace vxm {

/// The seven measured scenarios, each played on its own fixture.
enum class PerformanceAutorunScenario {
    representativeCombat,
    movingRendering,
    aiCongestionExpected,
    aiCongestionMaximum,
    aiRoutingOverload,
    combatBurst,
    interfaceTransitions,
};

inline constexpr std::array allPerformanceAutorunScenarios{
    PerformanceAutorunScenario::representativeCombat, PerformanceAutorunScenario::movingRendering,
    PerformanceAutorunScenario::aiCongestionExpected, PerformanceAutorunScenario::aiCongestionMaximum,
    PerformanceAutorunScenario::aiRoutingOverload,    PerformanceAutorunScenario::combatBurst,
    PerformanceAutorunScenario::interfaceTransitions,
};

/// Durations, counts and time-outs of a run; seconds throughout.
struct PerformanceAutorunConfiguration {
    double warmupDuration = 2;
    double measurementDuration = 10;
    double maximumMeasurementDuration = 30;
    Int requiredWorkloadCycleCount = 1;
    Int geometryWaitAttemptCount = 120;
    double geometryWaitInterval = 0.05;
    double gameplayReadinessTimeout = 10;

    bool operator==(const PerformanceAutorunConfiguration&) const = default;
};

/// One planned case: a scenario under a render selection, tagged with its candidate and repetition.
struct PerformanceAutorunPass {
    PerformanceAutorunScenario scenario = PerformanceAutorunScenario::representativeCombat;
    std::string configurationID;
    Int repetitionIndex = 0;
    PerformanceRenderSelection renderSelection;

    /// The passes of a run, in play order.
    static std::vector<PerformanceAutorunPass> executionPlan(PerformanceRunMode mode,
                                                             const PerformanceRenderSelection& selection,
                                                             Int displayScale);

    bool operator==(const PerformanceAutorunPass&) const = default;
};

/// The next coarser pixel-perfect divisor at this scale, or the divisor itself when there is none.
Int reducedGeometryDivisor(Int divisor, Int displayScale);

/// Three repetitions of the scenarios, repetition-major.
std::vector<PerformanceAutorunPass> performancePasses(const std::string& configurationID,
                                                      const PerformanceRenderSelection& selection,
                                                      std::span<const PerformanceAutorunScenario> scenarios);

/// Every divisor of the scale, ascending from 1.
std::vector<Int> ascendingGeometryDivisors(Int displayScale);

}  // namespace vxm
