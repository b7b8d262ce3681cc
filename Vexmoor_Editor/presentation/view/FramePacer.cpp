#include "Vexmoor_Editor/presentation/view/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace vxm {

void FramePacer::frameBegan(double now)
{
    const bool isOnBeat = std::abs(now - nextFrameTime_) < frameInterval / 2;
    nextFrameTime_ = (isOnBeat ? nextFrameTime_ : now) + frameInterval;
}

int FramePacer::millisecondsToNextFrame(double now) const
{
    return static_cast<int>(std::max(nextFrameTime_ - now, 0.0) * 1000);
}

}  // namespace vxm
