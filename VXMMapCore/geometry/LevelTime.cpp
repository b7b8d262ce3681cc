#include "VXMMapCore/geometry/LevelTime.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"

namespace vxm::LevelTime {

namespace {

/// From here on a double's rounding error is no longer small beside a millisecond.
constexpr double largestMendedMilliseconds = 0x1p44;

/// A typed 32.3 is stored a hair short, which must not cost it a millisecond.
double wholeMilliseconds(double seconds)
{
    const double milliseconds = seconds * 1000;
    const double roundingError = milliseconds < largestMendedMilliseconds ? milliseconds * 0x1p-51 : 0;
    return std::floor(milliseconds + roundingError);
}

bool isDigits(std::string_view piece)
{
    return std::ranges::all_of(piece, [](char digit) { return digit >= '0' && digit <= '9'; });
}

}  // namespace

std::string clockText(double seconds)
{
    require(std::isfinite(seconds) && seconds >= 0, "Clock text requires a finite time of zero or more");

    if (const double milliseconds = wholeMilliseconds(seconds); milliseconds < 0x1p63) {
        const auto whole = static_cast<Int>(milliseconds);
        return fmt::format("{:02}:{:02}.{:03}", whole / 60000, whole / 1000 % 60, whole % 1000);
    }
    // A double this large has no fraction.
    return fmt::format("{:.0f}:{:02.0f}.000", std::floor(seconds / 60), std::fmod(seconds, 60));
}

std::optional<double> parse(std::string_view clockText)
{
    const auto halves = text::split(clockText, ':');
    if (halves.size() != 2)
        return std::nullopt;
    const auto rest = text::split(halves[1], '.');
    if (rest.size() != 2 || halves[0].size() < 2 || rest[0].size() != 2 || rest[1].size() != 3)
        return std::nullopt;
    if (!isDigits(halves[0]) || !isDigits(rest[0]) || !isDigits(rest[1]))
        return std::nullopt;

    const auto minutes = text::parseDouble(halves[0]);
    const auto seconds = text::parseDouble(rest[0]);
    const auto milliseconds = text::parseDouble(rest[1]);
    if (!minutes || !seconds || !milliseconds || *seconds > 59)
        return std::nullopt;
    const double time = *minutes * 60 + *seconds + *milliseconds / 1000;
    return std::isfinite(time) ? std::optional(time) : std::nullopt;
}

}  // namespace vxm::LevelTime
