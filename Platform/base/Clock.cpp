#include "Platform/base/Clock.h"

#include <chrono>

namespace vxm {

namespace {

class SteadyClock final : public Clock {
public:
    double now() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace

const Clock& systemClock()
{
    // Never destroyed: a queue's thread can still read the time while the process exits.
    static const Clock& clock = *new SteadyClock;
    return clock;
}

}  // namespace vxm
