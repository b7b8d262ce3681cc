#include "Platform/base/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <memory>
#include <utility>

namespace vxm {

namespace {

spdlog::logger& logger()
{
    // Never destroyed: a queue's thread can still log while the process exits.
    static const auto* const shared = new std::shared_ptr<spdlog::logger>([] {
        auto made = spdlog::stderr_color_mt("vexmoor");
        made->set_pattern("%T.%e %^%l%$ %v");
        spdlog::cfg::load_env_levels();
        return made;
    }());
    return **shared;
}

}  // namespace

void Log::write(Level level, fmt::string_view format, fmt::format_args args) const
{
    static constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                       spdlog::level::err};
    const auto severity = levels[std::to_underlying(level)];
    if (logger().should_log(severity))
        logger().log(severity, "[{}] {}", category_, fmt::vformat(format, args));
}

}  // namespace vxm
