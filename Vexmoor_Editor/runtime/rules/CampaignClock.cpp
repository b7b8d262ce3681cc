#include "Vexmoor_Editor/runtime/rules/CampaignClock.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vxm::CampaignClock {

namespace {

constexpr int openingTimeOfDay = 16 * 3600;
constexpr int lastSecond = static_cast<int>(window) - 1;

}  // namespace

std::string format(double elapsed, double committed)
{
    if (!isCommittable(committed)) {
        fatal(fmt::format("Campaign clock requires committed elapsed time in 0..<{}; received {}",
                          text::describe(window), text::describe(committed)));
    }
    const double remaining = window - committed;
    if (!std::isfinite(elapsed) || elapsed < 0 || elapsed > remaining) {
        fatal(fmt::format("Campaign clock attempt elapsed time must fit before midnight; received {} with {} committed",
                          text::describe(elapsed), text::describe(committed)));
    }

    // The sum can round up to the window while time remains; only the deadline itself shows midnight.
    const int timeOfDay =
        elapsed == remaining ? 0 : openingTimeOfDay + std::min(static_cast<int>(committed + elapsed), lastSecond);
    return fmt::format("{:02}:{:02}:{:02}", timeOfDay / 3600, timeOfDay / 60 % 60, timeOfDay % 60);
}

}  // namespace vxm::CampaignClock
