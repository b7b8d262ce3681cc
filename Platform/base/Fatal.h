#pragma once

#include <fmt/core.h>

#include <source_location>
#include <string_view>

namespace vxm {

/// Stops the process over something that only a bug can cause. No file and no input may lead here.
[[noreturn]] void fatal(std::string_view message, std::source_location where = std::source_location::current());

/// Stops the process unless `condition` holds, in every build. The message is evaluated either way: where it is
/// costly to make, write `if (!condition) fatal(...)`.
inline void require(bool condition, std::string_view message,
                    std::source_location where = std::source_location::current())
{
    if (!condition) [[unlikely]]
        fatal(message, where);
}

}  // namespace vxm
