#pragma once

#include "Platform/base/Numbers.h"
#include "Platform/base/RawValue.h"
#include "Vexmoor_Editor/presentation/contract/RenderQuality.h"

#include <optional>

namespace vxm {

/// The kind of a harness run; the order is the one in which the rig steps through them.
enum class PerformanceRunMode { smoke, characterize, sustained };

constexpr auto rawValues(PerformanceRunMode)
{
    return rawValueList("smoke", "characterize", "sustained");
}

/// How the harness is started. It is never stored.
struct PerformanceLaunchRequest {
    bool isPerformanceRigEnabled = false;
    bool shouldAutorun = false;
    PerformanceRunMode runMode = PerformanceRunMode::characterize;
    std::optional<Int> geometryDivisor;
    std::optional<BloomResolution> coreBloom;
    std::optional<BloomResolution> wideBloom;

    bool operator==(const PerformanceLaunchRequest&) const = default;
};

}  // namespace vxm
