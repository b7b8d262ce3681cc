#pragma once

#include "Platform/base/Numbers.h"
#include "Platform/base/RawValue.h"

#include <compare>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace vxm {

/// The things that upgrade points buy, in the order in which the shop lists them.
enum class UpgradeTrack { durability, driveSpeed, energy, fireRate, damage, radar, shield, autoAim };

/// The names that save records store.
constexpr auto rawValues(UpgradeTrack)
{
    return rawValueList("durability", "driveSpeed", "energy", "fireRate", "damage", "radar", "shield", "autoAim");
}

std::string_view displayName(UpgradeTrack track);
/// The points that each tier costs, from tier 1 up.
std::span<const Int> tierCosts(UpgradeTrack track);
Int maximumTier(UpgradeTrack track);

/// One tier of one track. Whether it exists is for the catalogue to say.
struct UpgradeID {
    UpgradeTrack track = UpgradeTrack::durability;
    Int tier = 1;

    /// Reads like "SHIELD tier 2".
    std::string description() const;

    auto operator<=>(const UpgradeID&) const = default;
};

/// Ordered by track, then by tier.
using UpgradeSet = std::set<UpgradeID>;

/// 0 when the set has nothing of the track.
Int highestTier(const UpgradeSet& upgrades, UpgradeTrack track);

}  // namespace vxm
