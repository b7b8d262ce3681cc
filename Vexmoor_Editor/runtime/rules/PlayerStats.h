#pragma once

#include "VXMMapCore/model/KestrixConfiguration.h"
#include "Vexmoor_Editor/runtime/rules/UpgradeTrack.h"

#include <optional>

namespace vxm {

/// The numbers of the player's tank with its upgrades, in points, radians and seconds.
struct PlayerStats {
    PlayerStats() = default;
    /// The set must pass `UpgradeCatalog::validate`.
    PlayerStats(const UpgradeSet& ownedUpgrades, const KestrixRuntimeConfiguration& baseline);

    Int healthCapacity = 0;
    Int energyCapacity = 0;
    double forwardSpeed = 0;
    double reverseSpeed = 0;
    Int bulletDamage = 0;
    double fireInterval = 0;
    /// Of the auto-aim cone; nothing without auto-aim.
    std::optional<double> assistHalfAngle;
    Int radarTier = 0;
    Int shieldTier = 0;
    /// Nothing without a shield.
    std::optional<double> shieldRechargeDuration;

    bool operator==(const PlayerStats&) const = default;
};

}  // namespace vxm
