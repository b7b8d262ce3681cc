#pragma once

#include "VXMMapCore/model/MapMobAIParameter.h"
#include "VXMMapCore/model/MapMobPersona.h"

#include <map>
#include <optional>
#include <string_view>

namespace vxm {

/// The percentages by which a mob departs from its persona. Zero is never stored; the range is not enforced here.
class MapMobAIModifiers {
public:
    static constexpr Int minimumPercentage = -25;
    static constexpr Int maximumPercentage = 25;
    static constexpr std::string_view outOfRangeMessage = "Modifier must be between -25 and 25 percent.";

    static constexpr bool isInRange(Int percentage)
    {
        return percentage >= minimumPercentage && percentage <= maximumPercentage;
    }

    MapMobAIModifiers() = default;
    explicit MapMobAIModifiers(std::map<MapMobAIParameter, Int> values);

    const std::map<MapMobAIParameter, Int>& values() const { return values_; }
    bool isEmpty() const { return values_.empty(); }
    Int percentage(MapMobAIParameter parameter) const;
    Int operator[](MapMobAIParameter parameter) const { return percentage(parameter); }

    void setPercentage(Int percentage, MapMobAIParameter parameter);
    void removeAll() { values_.clear(); }

    /// The parameter's effective value, or nothing when the persona has no baseline for it.
    std::optional<double> apply(const MapMobPersonaConfiguration& persona, MapMobAIParameter parameter) const;

    bool operator==(const MapMobAIModifiers&) const = default;

private:
    std::map<MapMobAIParameter, Int> values_;
};

}  // namespace vxm
