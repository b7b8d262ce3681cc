#pragma once

#include <fmt/core.h>

#include <string_view>

namespace vxm {

/// One category of the log, which goes to the standard error stream. Debug lines need `SPDLOG_LEVEL=debug`.
class Log {
public:
    explicit constexpr Log(std::string_view category) : category_(category) {}

    template <class... Args>
    void debug(fmt::format_string<Args...> format, Args&&... args) const
    {
        write(Level::debug, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) const
    {
        write(Level::info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void warning(fmt::format_string<Args...> format, Args&&... args) const
    {
        write(Level::warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) const
    {
        write(Level::error, format, fmt::make_format_args(args...));
    }

private:
    enum class Level { debug, info, warning, error };

    void write(Level level, fmt::string_view format, fmt::format_args args) const;

    std::string_view category_;
};

}  // namespace vxm
