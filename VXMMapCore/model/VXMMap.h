#pragma once

#include "Platform/base/SharedList.h"
#include "Platform/base/Uuid.h"
#include "VXMMapCore/model/GameAudioConfiguration.h"
#include "VXMMapCore/model/GameplayConfiguration.h"
#include "VXMMapCore/model/KestrixConfiguration.h"
#include "VXMMapCore/model/MapLevelList.h"
#include "VXMMapCore/model/MapMob.h"
#include "VXMMapCore/model/MapMobPersona.h"
#include "VXMMapCore/model/MapPowerup.h"
#include "VXMMapCore/model/MapSoundEffect.h"
#include "VXMMapCore/model/MapTile.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string_view>

namespace vxm {

/// A whole campaign as one value. A copy takes constant time, and equality skips whatever two maps share.
struct VXMMap {
    static constexpr Int supportedSchemaVersion = 45;
    static constexpr std::string_view defaultTerminalFontName = "Ac437_IBM_VGA_9x16.ttf";

    Uuid id{};
    Int schemaVersion = supportedSchemaVersion;
    SharedList<MapTile> tiles{};
    SharedList<MapMobPersona> personas{};
    SharedList<MapMob> mobs{};
    SharedList<MapPowerup> powerups{};
    SharedList<MapSoundEffect> soundEffects{};
    MapLevelList levels{};
    GameplayConfiguration gameplay{};
    KestrixConfiguration kestrix{};
    GameAudioConfiguration gameAudio{};
    WADFontPath terminalFont = WADFontPath::fromLeafName(defaultTerminalFontName);

    // Each look-up searches its list for the first match, and gives null when there is none.
    const MapTile* tile(Identifier tileID) const;
    const MapMobPersona* persona(Identifier personaID) const;
    const MapMob* mob(Identifier mobID) const;
    const MapPowerup* powerup(Identifier powerupID) const;
    const MapSoundEffect* soundEffect(Identifier soundEffectID) const;
    const MapLevel* level(const Uuid& levelID) const;

    std::optional<std::size_t> levelIndex(const Uuid& levelID) const;
    /// Detaches this level alone; it must exist. Do not keep the reference across a copy of the map.
    MapLevel& editLevel(const Uuid& levelID);

    /// The mobs that any level places or spawns.
    std::set<Identifier> spawnedMobIDs() const;
    std::set<Identifier> referencedSoundEffectIDs() const;
    /// The package paths of all music and of every sound-effect definition.
    std::set<Identifier> referencedAudioPaths() const;

    bool operator==(const VXMMap&) const = default;
};

}  // namespace vxm
