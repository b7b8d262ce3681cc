#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Times in seconds as clock text, such as 05:07.250.
namespace vxm::LevelTime {

/// Truncates to the millisecond. The time must be finite and not negative.
std::string clockText(double seconds);

/// Reads exactly the form that `clockText` writes, with any number of leading zeros on the minutes.
std::optional<double> parse(std::string_view clockText);

}  // namespace vxm::LevelTime
