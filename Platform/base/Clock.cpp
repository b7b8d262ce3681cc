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
    static const SteadyClock clock;
    return clock;
}

}  // namespace vxm
