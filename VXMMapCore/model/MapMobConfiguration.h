#pragma once

#include "Platform/base/Numbers.h"
#include "Platform/base/RawValue.h"

#include <optional>

namespace vxm {

enum class MobInitialState { idle, patrol };
enum class MobTargetLossBehavior { investigate, returnToPost };
enum class MobMovementStyle { cautious, ordinary, reckless };
enum class MobRetreatPreference { never, reluctant, normal, eager };
enum class MobRetreatManeuver { turnAndDrive, reverse };

/// The behaviour of a mob that moves, in cells, degrees and seconds.
struct MapMobileMobConfiguration {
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
    /// The full width of the cone.
    Int visionConeDegrees = 0;
    double turnRate = 0;

    bool operator==(const MapMobileMobConfiguration&) const = default;
};

/// A mobile mob with its behaviour, or a turret.
struct MapMobArchetype {
    enum class Kind { mobile, turret };

    /// Absent for a turret.
    std::optional<MapMobileMobConfiguration> mobile{};

    static constexpr MapMobArchetype turret() { return {}; }

    constexpr Kind kind() const { return mobile ? Kind::mobile : Kind::turret; }

    bool operator==(const MapMobArchetype&) const = default;
};

/// One mob's complete configuration once its persona and modifiers are resolved, in cells, degrees and seconds.
struct MapMobConfiguration {
    MapMobArchetype archetype{};
    Int hitPoints = 0;
    double visionDistance = 0;
    double acquisitionDelay = 0;
    double firingRange = 0;
    double fireInterval = 0;
    double spreadDegrees = 0;
    double hitboxRadius = 0;

    bool operator==(const MapMobConfiguration&) const = default;
};

constexpr auto rawValues(MobInitialState)
{
    return rawValueList("idle", "patrol");
}

constexpr auto rawValues(MobTargetLossBehavior)
{
    return rawValueList("investigate", "returnToPost");
}

constexpr auto rawValues(MobMovementStyle)
{
    return rawValueList("cautious", "ordinary", "reckless");
}

constexpr auto rawValues(MobRetreatPreference)
{
    return rawValueList("never", "reluctant", "normal", "eager");
}

constexpr auto rawValues(MobRetreatManeuver)
{
    return rawValueList("turnAndDrive", "reverse");
}

constexpr auto rawValues(MapMobArchetype::Kind)
{
    return rawValueList("mobile", "turret");
}

}  // namespace vxm
