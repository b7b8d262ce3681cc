#include "Platform/audio/GainRamp.h"

namespace vxm {

void GainRamp::schedule(Frames now, Frames start, Frames length, std::optional<float> from, float to)
{
    before_ = at(now);
    from_ = from.value_or(before_);
    to_ = to;
    start_ = start;
    length_ = length;
}

}  // namespace vxm
