#include "Vexmoor_Editor/performance/PerformanceExecutionPlan.h"

#include <algorithm>
#include <limits>

namespace vxm {

std::vector<Int> ascendingGeometryDivisors(Int displayScale)
{
    const int scale = static_cast<int>(
        std::clamp<Int>(displayScale, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    std::vector<Int> divisors;
    for (const GeometryResolution& resolution : GeometryResolution::availableResolutions(scale))
        divisors.push_back(resolution.divisor);
    std::ranges::sort(divisors);
    return divisors;
}

Int reducedGeometryDivisor(Int divisor, Int displayScale)
{
    for (const Int candidate : ascendingGeometryDivisors(displayScale)) {
        if (candidate > divisor)
            return candidate;
    }
    return divisor;
}

std::vector<PerformanceAutorunPass> performancePasses(const std::string& configurationID,
                                                      const PerformanceRenderSelection& selection,
                                                      std::span<const PerformanceAutorunScenario> scenarios)
{
    std::vector<PerformanceAutorunPass> passes;
    for (Int repetition = 0; repetition < 3; ++repetition) {
        for (const PerformanceAutorunScenario scenario : scenarios)
            passes.push_back({scenario, configurationID, repetition, selection});
    }
    return passes;
}

std::vector<PerformanceAutorunPass> PerformanceAutorunPass::executionPlan(PerformanceRunMode mode,
                                                                          const PerformanceRenderSelection& selection,
                                                                          Int displayScale)
{
    using enum PerformanceAutorunScenario;
    std::vector<PerformanceAutorunPass> passes;
    const auto append = [&](const std::vector<PerformanceAutorunPass>& more) {
        passes.insert(passes.end(), more.begin(), more.end());
    };
    switch (mode) {
    case PerformanceRunMode::smoke:
        for (const PerformanceAutorunScenario scenario : allPerformanceAutorunScenarios)
            passes.push_back({scenario, "baseline", 0, selection});
        break;
    case PerformanceRunMode::characterize: {
        append(performancePasses("baseline", selection, allPerformanceAutorunScenarios));
        const RenderQualityConfiguration& base = selection.configuration;
        const Int reduced = reducedGeometryDivisor(base.geometryResolution.divisor, displayScale);
        constexpr std::array candidates{representativeCombat, movingRendering};
        append(performancePasses(
            "reduced-geometry",
            PerformanceRenderSelection::custom({{reduced}, base.coreBloomResolution, base.wideBloomResolution}),
            candidates));
        append(performancePasses(
            "reduced-bloom",
            PerformanceRenderSelection::custom({base.geometryResolution, BloomResolution::off, BloomResolution::off}),
            candidates));
        append(performancePasses(
            "combined-candidate",
            PerformanceRenderSelection::custom({{reduced}, BloomResolution::off, BloomResolution::off}), candidates));
        passes.push_back({representativeCombat, "baseline", 3, selection});
        passes.push_back({movingRendering, "baseline", 3, selection});
        break;
    }
    case PerformanceRunMode::sustained:
        for (Int repetition = 0; repetition < 48; ++repetition) {
            passes.push_back({representativeCombat, "baseline", repetition, selection});
            passes.push_back({aiCongestionMaximum, "baseline", repetition, selection});
        }
        break;
    }
    return passes;
}

}  // namespace vxm
