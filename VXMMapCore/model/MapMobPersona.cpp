#include "VXMMapCore/model/MapMobPersona.h"

#include "Platform/base/Text.h"

namespace vxm {

std::optional<double> MapMobPersonaConfiguration::baseline(MapMobAIParameter parameter) const
{
    if (parameter == MapMobAIParameter::visionDistance)
        return visionDistance;
    if (parameter == MapMobAIParameter::acquisitionDelay)
        return acquisitionDelay;
    // The other parameters belong to mobile mobs alone.
    if (!archetype.mobile)
        return std::nullopt;
    const MapMobileMobConfiguration& mobile = *archetype.mobile;
    switch (parameter) {
    case MapMobAIParameter::patrolRadius: return mobile.patrolRadius;
    case MapMobAIParameter::patrolDwell: return mobile.patrolDwell;
    case MapMobAIParameter::giveUpTime: return mobile.giveUpTime;
    case MapMobAIParameter::patrolSpeed: return mobile.patrolSpeed;
    case MapMobAIParameter::chaseSpeed: return mobile.chaseSpeed;
    case MapMobAIParameter::standoffDistance: return mobile.standoffDistance;
    case MapMobAIParameter::reverseSpeed: return mobile.reverseSpeed;
    case MapMobAIParameter::visionConeDegrees: return static_cast<double>(mobile.visionConeDegrees);
    case MapMobAIParameter::turnRate: return mobile.turnRate;
    case MapMobAIParameter::visionDistance:
    case MapMobAIParameter::acquisitionDelay: break;
    }
    return std::nullopt;
}

bool MapMobPersona::operator==(const MapMobPersona& other) const
{
    return id == other.id && text::equal(displayName, other.displayName) && configuration == other.configuration;
}

}  // namespace vxm
