#pragma once

#include "Platform/base/Identifier.h"
#include "VXMMapCore/model/MapMobAIParameter.h"
#include "VXMMapCore/model/MapMobConfiguration.h"

#include <optional>
#include <string>

namespace vxm {

/// The AI values of a persona, in cells, degrees and seconds.
struct MapMobPersonaConfiguration {
    MapMobArchetype archetype{};
    double visionDistance = 0;
    double acquisitionDelay = 0;

    /// Nothing for a turret's mobile-only parameters.
    std::optional<double> baseline(MapMobAIParameter parameter) const;

    bool operator==(const MapMobPersonaConfiguration&) const = default;
};

/// A named set of AI values that several mobs can share.
struct MapMobPersona {
    Identifier id;
    std::string displayName;
    MapMobPersonaConfiguration configuration;

    bool operator==(const MapMobPersona& other) const;
};

}  // namespace vxm
