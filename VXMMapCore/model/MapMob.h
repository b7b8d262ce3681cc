#pragma once

#include "VXMMapCore/model/CombatSoundEffects.h"
#include "VXMMapCore/model/MapMobAIModifiers.h"
#include "VXMMapCore/model/MapMobConfiguration.h"
#include "VXMMapCore/model/MapMobPersona.h"
#include "VXMMapCore/model/WADAssetPath.h"

#include <span>
#include <string>

namespace vxm {

/// The combat values that belong to a mob rather than to its persona, in cells, degrees and seconds.
struct MapMobDefinitionConfiguration {
    MapMobArchetype::Kind archetype = MapMobArchetype::Kind::mobile;
    Int hitPoints = 0;
    double firingRange = 0;
    double fireInterval = 0;
    double spreadDegrees = 0;
    double hitboxRadius = 0;

    bool operator==(const MapMobDefinitionConfiguration&) const = default;
};

/// An enemy type.
struct MapMob {
    /// The side of the sprite's square, in pixels.
    static constexpr Int sourceSize = 16;

    Identifier id;
    std::string displayName;
    WADImagePath imagePath;
    /// The top-left pixel of the sprite's square.
    Int x = 0;
    Int y = 0;
    Identifier personaID{};
    MapMobAIModifiers aiModifiers{};
    MapMobDefinitionConfiguration configuration{};
    MobSoundEffectsConfiguration soundEffects{};

    /// Throws `MapError` when the persona is not the mob's, does not suit it, or cannot take its modifiers.
    MapMobConfiguration resolvedConfiguration(const MapMobPersona& persona) const;
    /// Also throws unless exactly one of the personas is the mob's.
    MapMobConfiguration resolvedConfiguration(std::span<const MapMobPersona> personas) const;

    bool operator==(const MapMob& other) const;
};

}  // namespace vxm
