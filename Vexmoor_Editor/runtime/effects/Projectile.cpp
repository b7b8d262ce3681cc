#include "Vexmoor_Editor/runtime/effects/Projectile.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Vexmoor_Editor/runtime/effects/EffectMath.h"

namespace vxm {

ProjectileFlight::ProjectileFlight(Point origin, Point target, double startTime, double impactTime)
    : origin_(origin), target_(target), startTime_(startTime), impactTime_(impactTime)
{
    const bool hasOrderedTimes = isFiniteNonNegative(startTime) && std::isfinite(impactTime) && startTime < impactTime;
    if (!origin.isFinite() || !target.isFinite() || !hasOrderedTimes) {
        fatal(fmt::format("Projectile flight requires finite points and ordered nonnegative times; "
                          "received origin {}, target {}, start {}, impact {}",
                          text::describe(origin), text::describe(target), text::describe(startTime),
                          text::describe(impactTime)));
    }
}

ProjectileFlightPose ProjectileFlight::position(double time) const
{
    if (!isFiniteNonNegative(time))
        fatal("Projectile flight received invalid time " + text::describe(time));
    const double fraction = clamp01((time - startTime_) / (impactTime_ - startTime_));
    return {.position = mix(origin_, target_, fraction),
            .heading = spriteRotation((target_ - origin_).angle()),
            .isInFlight = startTime_ <= time && time < impactTime_};
}

}  // namespace vxm
