#pragma once

#include <cstdint>
#include <cstdlib>

namespace vxm::test {

/// A soak's setting from the environment, such as VXM_SOAK_ITERATIONS, or the fallback when it is unset or empty.
inline std::uint64_t environmentNumber(const char* name, std::uint64_t fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

}  // namespace vxm::test
