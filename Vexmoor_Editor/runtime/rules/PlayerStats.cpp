#include "Vexmoor_Editor/runtime/rules/PlayerStats.h"

#include "Platform/base/Fatal.h"
#include "VXMMapCore/model/MapUnits.h"
#include "Vexmoor_Editor/runtime/rules/UpgradeCatalog.h"

#include <fmt/format.h>

namespace vxm {

namespace {

using Rules = KestrixProgressionRules;

constexpr double speedPerTier = MapUnits::points(Rules::speedPerTier);
constexpr double assistHalfAnglePerTier = radians(5);

std::optional<double> rechargeDuration(Int shieldTier)
{
    switch (shieldTier) {
    case 0: return std::nullopt;
    case 1: return 15.0;
    case 2: return 10.0;
    default: fatal(fmt::format("Invalid shield upgrade tier {}", shieldTier));
    }
}

}  // namespace

PlayerStats::PlayerStats(const UpgradeSet& ownedUpgrades, const KestrixRuntimeConfiguration& baseline)
{
    if (const auto failures = UpgradeCatalog::validate(ownedUpgrades))
        fatal("Invalid owned upgrades for player stats:\n" + failures->description());

    using enum UpgradeTrack;
    const auto tier = [&](UpgradeTrack track) { return highestTier(ownedUpgrades, track); };
    const auto scaled = [&](UpgradeTrack track, double perTier) { return perTier * static_cast<double>(tier(track)); };

    healthCapacity = baseline.healthCapacity + Rules::healthCapacityPerTier * tier(durability);
    energyCapacity = baseline.energyCapacity + Rules::energyCapacityPerTier * tier(energy);
    forwardSpeed = baseline.forwardSpeed + scaled(driveSpeed, speedPerTier);
    reverseSpeed = baseline.reverseSpeed + scaled(driveSpeed, speedPerTier);
    bulletDamage = baseline.projectileDamage + Rules::projectileDamagePerTier * tier(damage);
    fireInterval = baseline.fireInterval - scaled(fireRate, Rules::fireIntervalReductionPerTier);
    if (tier(autoAim) > 0)
        assistHalfAngle = scaled(autoAim, assistHalfAnglePerTier);
    radarTier = tier(radar);
    shieldTier = tier(shield);
    shieldRechargeDuration = rechargeDuration(shieldTier);
}

}  // namespace vxm
