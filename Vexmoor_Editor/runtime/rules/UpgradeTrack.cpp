#include "Vexmoor_Editor/runtime/rules/UpgradeTrack.h"

#include <fmt/format.h>

#include <array>

namespace vxm {

namespace {

constexpr std::array<Int, 10> flatCosts{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr std::array<Int, 4> risingCosts{1, 2, 3, 4};
constexpr std::array<Int, 2> equipmentCosts{3, 4};
constexpr std::array<Int, 3> autoAimCosts{1, 2, 3};

struct TrackInfo {
    std::string_view displayName;
    std::span<const Int> tierCosts;
};

constexpr std::array<TrackInfo, allCases<UpgradeTrack>().size()> tracks{{
    {"DURABILITY", flatCosts},
    {"DRIVE SPEED", risingCosts},
    {"ENERGY", flatCosts},
    {"FIRE RATE", risingCosts},
    {"DAMAGE", risingCosts},
    {"RADAR", equipmentCosts},
    {"SHIELD", equipmentCosts},
    {"AUTO-AIM", autoAimCosts},
}};

}  // namespace

std::string_view displayName(UpgradeTrack track)
{
    return tracks[static_cast<std::size_t>(track)].displayName;
}

std::span<const Int> tierCosts(UpgradeTrack track)
{
    return tracks[static_cast<std::size_t>(track)].tierCosts;
}

Int maximumTier(UpgradeTrack track)
{
    return std::ssize(tierCosts(track));
}

std::string UpgradeID::description() const
{
    return fmt::format("{} tier {}", displayName(track), tier);
}

Int highestTier(const UpgradeSet& upgrades, UpgradeTrack track)
{
    Int highest = 0;
    for (const UpgradeID& id : upgrades) {
        if (id.track == track)
            highest = id.tier;
    }
    return highest;
}

}  // namespace vxm
