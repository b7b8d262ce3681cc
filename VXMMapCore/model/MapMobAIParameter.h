#pragma once

#include "Platform/base/RawValue.h"
#include "VXMMapCore/model/MapMobConfiguration.h"

namespace vxm {

/// The persona values that a mob may adjust by a percentage.
enum class MapMobAIParameter {
    visionDistance,
    acquisitionDelay,
    patrolRadius,
    patrolDwell,
    giveUpTime,
    patrolSpeed,
    chaseSpeed,
    standoffDistance,
    reverseSpeed,
    visionConeDegrees,
    turnRate,
};

constexpr auto rawValues(MapMobAIParameter)
{
    return rawValueList("visionDistance", "acquisitionDelay", "patrolRadius", "patrolDwell", "giveUpTime",
                        "patrolSpeed", "chaseSpeed", "standoffDistance", "reverseSpeed", "visionConeDegrees",
                        "turnRate");
}

constexpr bool applies(MapMobAIParameter parameter, MapMobArchetype::Kind kind)
{
    return kind == MapMobArchetype::Kind::mobile || parameter == MapMobAIParameter::visionDistance ||
           parameter == MapMobAIParameter::acquisitionDelay;
}

}  // namespace vxm
