#include "VXMMapCore/model/MobRuntimeConfiguration.h"

#include "VXMMapCore/model/MapUnits.h"

namespace vxm {
namespace {

MobileMobRuntimeConfiguration converted(const MapMobileMobConfiguration& mobile)
{
    return {
        .initialState = mobile.initialState,
        .targetLossBehavior = mobile.targetLossBehavior,
        .movementStyle = mobile.movementStyle,
        .patrolRadius = MapUnits::points(mobile.patrolRadius),
        .patrolDwell = mobile.patrolDwell,
        .giveUpTime = mobile.giveUpTime,
        .patrolSpeed = MapUnits::points(mobile.patrolSpeed),
        .chaseSpeed = MapUnits::points(mobile.chaseSpeed),
        .standoffDistance = MapUnits::points(mobile.standoffDistance),
        .retreatPreference = mobile.retreatPreference,
        .retreatManeuver = mobile.retreatManeuver,
        .fireWhileRetreating = mobile.fireWhileRetreating,
        .reverseSpeed = MapUnits::points(mobile.reverseSpeed),
        .visionHalfAngle = radians(static_cast<double>(mobile.visionConeDegrees)) / 2,
        .turnRate = radians(mobile.turnRate),
    };
}

}  // namespace

MobRuntimeConfiguration MobRuntimeConfiguration::from(const MapMobConfiguration& configuration)
{
    return {
        .archetype = {configuration.archetype.mobile.transform(converted)},
        .hitPoints = configuration.hitPoints,
        .visionDistance = MapUnits::points(configuration.visionDistance),
        .acquisitionDelay = configuration.acquisitionDelay,
        .firingRange = MapUnits::points(configuration.firingRange),
        .fireInterval = configuration.fireInterval,
        .spread = radians(configuration.spreadDegrees),
        .hitboxRadius = MapUnits::points(configuration.hitboxRadius),
    };
}

}  // namespace vxm
