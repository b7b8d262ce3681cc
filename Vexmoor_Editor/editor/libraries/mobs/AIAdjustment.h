#pragma once

#include "VXMMapCore/model/MapMobAIModifiers.h"

#include <string>

namespace vxm {

/// How a mob departs from its persona in one parameter, as the mob form shows it.
class AIAdjustment {
public:
    AIAdjustment(const MapMobPersonaConfiguration& persona, const MapMobAIModifiers& modifiers,
                 MapMobAIParameter parameter);

    /// Whether the form has a row for the parameter.
    static bool isTunable(MapMobAIParameter parameter, MapMobArchetype::Kind archetype);

    bool hasZeroBaseline() const { return baseline_ == 0.0; }
    bool isAdjustable() const { return baseline_ && !hasZeroBaseline(); }
    /// Zero when nothing can be adjusted, whatever is stored.
    Int percentage() const { return isAdjustable() ? storedPercentage_ : 0; }
    /// Such as "+10% → 8.8 units".
    std::string effectiveValueText() const;

private:
    MapMobAIParameter parameter_;
    std::optional<double> baseline_;
    std::optional<double> effective_;
    Int storedPercentage_;
};

}  // namespace vxm
