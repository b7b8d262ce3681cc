#include "Vexmoor_Editor/frontend/previews/UpgradePreviewTimeline.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"
#include "Vexmoor_Editor/runtime/effects/EffectMath.h"

#include <cmath>

namespace vxm::UpgradePreviewTimeline {

double loopTime(double localTime)
{
    if (!isFiniteNonNegative(localTime))
        fatal("Upgrade preview local time must be finite and nonnegative; received " + text::describe(localTime));
    return std::fmod(localTime, loopDuration);
}

double resetProgress(double loopTime)
{
    requireLoopTime(loopTime, "Upgrade preview");
    return progress(loopTime, resetStart, loopDuration);
}

double progress(double time, double start, double end)
{
    if (!(end > start)) {
        fatal(fmt::format("Upgrade preview interpolation end {} must follow start {}", text::describe(end),
                          text::describe(start)));
    }
    return clamp01((time - start) / (end - start));
}

void requireLoopTime(double time, std::string_view context)
{
    if (!std::isfinite(time) || time < 0 || time >= loopDuration)
        fatal(fmt::format("{} loop time {} is outside 0..<{}", context, text::describe(time), loopDuration));
}

}  // namespace vxm::UpgradePreviewTimeline
