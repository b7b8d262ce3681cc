#pragma once

#include <string>

/// The eight hours, from 16:00 to midnight, in which a campaign must be won.
namespace vxm::CampaignClock {

/// In seconds.
inline constexpr double window = 28'800;

/// Whether completed levels can have taken this many seconds.
constexpr bool isCommittable(double seconds)
{
    return seconds >= 0 && seconds < window;
}

/// The time of day, as "16:00:00". `elapsed` is the running attempt's time, at most `window - committed`.
std::string format(double elapsed, double committed);

}  // namespace vxm::CampaignClock
