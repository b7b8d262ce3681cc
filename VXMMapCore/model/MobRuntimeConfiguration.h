#pragma once

#include "VXMMapCore/model/MapMobConfiguration.h"

#include <optional>

namespace vxm {

/// The behaviour of a mob that moves, in points, radians and seconds.
struct MobileMobRuntimeConfiguration {
    MobInitialState initialState = MobInitialState::idle;
    MobTargetLossBehavior targetLossBehavior = MobTargetLossBehavior::investigate;
    MobMovementStyle movementStyle = MobMovementStyle::ordinary;
    double patrolRadius = 0;
    double patrolDwell = 0;
    double giveUpTime = 0;
    double patrolSpeed = 0;
    double chaseSpeed = 0;
    double standoffDistance = 0;
    MobRetreatPreference retreatPreference = MobRetreatPreference::normal;
    MobRetreatManeuver retreatManeuver = MobRetreatManeuver::turnAndDrive;
    bool fireWhileRetreating = false;
    double reverseSpeed = 0;
    double visionHalfAngle = 0;
    double turnRate = 0;

    bool operator==(const MobileMobRuntimeConfiguration&) const = default;
};

/// A mobile mob with its behaviour, or a turret.
struct MobRuntimeArchetype {
    /// Absent for a turret.
    std::optional<MobileMobRuntimeConfiguration> mobile{};

    constexpr bool isTurret() const { return !mobile; }

    bool operator==(const MobRuntimeArchetype&) const = default;
};

/// A mob's complete configuration as the game uses it, in points, radians and seconds.
struct MobRuntimeConfiguration {
    MobRuntimeArchetype archetype{};
    Int hitPoints = 0;
    double visionDistance = 0;
    double acquisitionDelay = 0;
    double firingRange = 0;
    double fireInterval = 0;
    double spread = 0;
    double hitboxRadius = 0;

    /// Converts the units; nothing is checked or clamped.
    static MobRuntimeConfiguration from(const MapMobConfiguration& configuration);

    bool operator==(const MobRuntimeConfiguration&) const = default;
};

}  // namespace vxm
