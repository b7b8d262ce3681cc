#pragma once

#include "Platform/base/Numbers.h"
#include "VXMMapCore/model/CombatSoundEffects.h"

namespace vxm {

/// The highest tier of each upgrade track, and what one tier changes.
struct KestrixProgressionRules {
    static constexpr Int maximumHealthCapacityTier = 10;
    static constexpr Int maximumEnergyCapacityTier = 10;
    static constexpr Int maximumSpeedTier = 4;
    static constexpr Int maximumFireIntervalTier = 4;
    static constexpr Int maximumProjectileDamageTier = 4;

    static constexpr Int healthCapacityPerTier = 1;
    static constexpr Int energyCapacityPerTier = 1;
    /// In cells per second.
    static constexpr double speedPerTier = 0.5625;
    static constexpr double fireIntervalReductionPerTier = 0.05;
    static constexpr Int projectileDamagePerTier = 1;
};

/// The player's tank as the game uses it, in points, radians and seconds.
struct KestrixRuntimeConfiguration {
    Int healthCapacity = 0;
    Int energyCapacity = 0;
    double forwardSpeed = 0;
    double reverseSpeed = 0;
    double turnSpeed = 0;
    double throttleRampDuration = 0;
    double fireInterval = 0;
    Int projectileDamage = 0;
    double projectileSpeed = 0;
    double collisionRadius = 0;

    bool operator==(const KestrixRuntimeConfiguration&) const = default;
};

/// The player's tank as the manifest stores it, in cells, degrees and seconds.
struct KestrixConfiguration {
    Int healthCapacity = 10;
    Int energyCapacity = 5;
    double forwardSpeed = 4.5;
    double reverseSpeed = 3;
    double turnSpeed = 180;
    double throttleRampDuration = 0.15;
    double fireInterval = 0.4;
    Int projectileDamage = 1;
    double projectileSpeed = 18;
    double collisionRadius = 0.4375;
    KestrixSoundEffectsConfiguration soundEffects{};

    static KestrixConfiguration defaultConfiguration() { return {}; }

    /// Converts the units; nothing is checked.
    KestrixRuntimeConfiguration runtimeConfiguration() const;
    /// Throws `MapError` for the first value that is unplayable as stored, as converted or at any upgrade tier.
    void validate() const;

    bool operator==(const KestrixConfiguration&) const = default;
};

}  // namespace vxm
