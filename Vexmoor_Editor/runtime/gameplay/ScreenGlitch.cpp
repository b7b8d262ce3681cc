#include "Vexmoor_Editor/runtime/gameplay/ScreenGlitch.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"
#include "Vexmoor_Editor/runtime/effects/EffectMath.h"
#include "Vexmoor_Editor/runtime/effects/HitFeedback.h"

namespace vxm {

void ScreenGlitch::advancePostProcessClock(double frameTime)
{
    if (!isFiniteNonNegative(frameTime))
        fatal("Gameplay received invalid presentation frame time " + text::describe(frameTime));
    postProcess_.time += frameTime;
    require(std::isfinite(postProcess_.time), "Gameplay post-process presentation clock overflowed");
    if (glitchStartTime_)
        postProcess_.glitchIntensity = HitFeedback::playerPostProcessReaction(postProcess_.time - *glitchStartTime_);
}

void ScreenGlitch::begin()
{
    glitchStartTime_ = postProcess_.time;
    postProcess_.glitchIntensity = HitFeedback::playerPostProcessReaction(0);
}

}  // namespace vxm
