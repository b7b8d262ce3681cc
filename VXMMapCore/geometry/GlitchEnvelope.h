#pragma once

#include "Platform/base/Fatal.h"

/// The strength of a decaying effect over its run.
namespace vxm::GlitchEnvelope {

/// Falls quadratically from 1, and is 0 outside the run. The duration must be positive.
inline double intensity(double elapsed, double duration)
{
    require(duration > 0, "A glitch envelope requires a positive duration");
    if (!(elapsed >= 0 && elapsed < duration))
        return 0;
    const double remaining = 1 - elapsed / duration;
    return remaining * remaining;
}

}  // namespace vxm::GlitchEnvelope
