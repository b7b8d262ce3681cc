#pragma once

#include <fmt/core.h>

#include <source_location>
#include <string_view>
#include <utility>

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

/// What `holder` (an optional or a pointer) holds; stops the process with `message` when it holds nothing.
template <class Holder>
decltype(auto) required(Holder&& holder, std::string_view message,
                        std::source_location where = std::source_location::current())
{
    if (!holder) [[unlikely]]
        fatal(message, where);
    // The check does not see that `fatal` returns no more.
    return *std::forward<Holder>(holder);  // NOLINT(bugprone-unchecked-optional-access)
}

}  // namespace vxm
