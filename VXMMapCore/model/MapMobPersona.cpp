#include "VXMMapCore/model/MapMobPersona.h"

#include "Platform/base/Text.h"

namespace vxm {

std::optional<double> MapMobPersonaConfiguration::baseline(MapMobAIParameter parameter) const
{
    if (!applies(parameter, archetype.kind()))
        return std::nullopt;
    switch (parameter) {
    case MapMobAIParameter::visionDistance: return visionDistance;
    case MapMobAIParameter::acquisitionDelay: return acquisitionDelay;
    case MapMobAIParameter::patrolRadius: return archetype.mobile->patrolRadius;
    case MapMobAIParameter::patrolDwell: return archetype.mobile->patrolDwell;
    case MapMobAIParameter::giveUpTime: return archetype.mobile->giveUpTime;
    case MapMobAIParameter::patrolSpeed: return archetype.mobile->patrolSpeed;
    case MapMobAIParameter::chaseSpeed: return archetype.mobile->chaseSpeed;
    case MapMobAIParameter::standoffDistance: return archetype.mobile->standoffDistance;
    case MapMobAIParameter::reverseSpeed: return archetype.mobile->reverseSpeed;
    case MapMobAIParameter::visionConeDegrees: return static_cast<double>(archetype.mobile->visionConeDegrees);
    case MapMobAIParameter::turnRate: return archetype.mobile->turnRate;
    }
    return std::nullopt;
}

bool MapMobPersona::operator==(const MapMobPersona& other) const
{
    return id == other.id && text::equal(displayName, other.displayName) && configuration == other.configuration;
}

}  // namespace vxm
