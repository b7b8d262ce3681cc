#include "VXMMapCore/model/MapMobAIModifiers.h"

#include <cmath>

namespace vxm {

MapMobAIModifiers::MapMobAIModifiers(std::map<MapMobAIParameter, Int> values) : values_(std::move(values))
{
    std::erase_if(values_, [](const auto& entry) { return entry.second == 0; });
}

Int MapMobAIModifiers::percentage(MapMobAIParameter parameter) const
{
    const auto entry = values_.find(parameter);
    return entry == values_.end() ? 0 : entry->second;
}

void MapMobAIModifiers::setPercentage(Int percentage, MapMobAIParameter parameter)
{
    if (percentage == 0)
        values_.erase(parameter);
    else
        values_[parameter] = percentage;
}

std::optional<double> MapMobAIModifiers::apply(const MapMobPersonaConfiguration& persona,
                                               MapMobAIParameter parameter) const
{
    const std::optional<double> baseline = persona.baseline(parameter);
    if (!baseline)
        return std::nullopt;
    const double value = *baseline * (static_cast<double>(percentage(parameter)) + 100) / 100;
    return parameter == MapMobAIParameter::visionConeDegrees ? std::round(value) : value;
}

}  // namespace vxm
