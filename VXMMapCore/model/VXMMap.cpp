#include "VXMMapCore/model/VXMMap.h"

#include "Platform/base/Fatal.h"

#include <algorithm>

namespace vxm {
namespace {

template <class List, class ID>
const typename List::value_type* findByID(const List& list, const ID& id)
{
    const auto found = std::ranges::find(list, id, &List::value_type::id);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

const MapTile* VXMMap::tile(Identifier tileID) const
{
    return findByID(tiles, tileID);
}

const MapMobPersona* VXMMap::persona(Identifier personaID) const
{
    return findByID(personas, personaID);
}

const MapMob* VXMMap::mob(Identifier mobID) const
{
    return findByID(mobs, mobID);
}

const MapPowerup* VXMMap::powerup(Identifier powerupID) const
{
    return findByID(powerups, powerupID);
}

const MapSoundEffect* VXMMap::soundEffect(Identifier soundEffectID) const
{
    return findByID(soundEffects, soundEffectID);
}

const MapLevel* VXMMap::level(const Uuid& levelID) const
{
    return findByID(levels, levelID);
}

std::optional<std::size_t> VXMMap::levelIndex(const Uuid& levelID) const
{
    const auto found = std::ranges::find(levels, levelID, &MapLevel::id);
    if (found == levels.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - levels.begin());
}

MapLevel& VXMMap::editLevel(const Uuid& levelID)
{
    const std::optional<std::size_t> index = levelIndex(levelID);
    if (!index)
        fatal("Only an existing level can be edited");
    return levels.edit(*index);
}

std::set<Identifier> VXMMap::spawnedMobIDs() const
{
    std::set<Identifier> ids;
    for (const MapLevel& level : levels)
        ids.merge(level.referencedMobIDs());
    return ids;
}

std::set<Identifier> VXMMap::referencedSoundEffectIDs() const
{
    std::set<Identifier> ids = kestrix.soundEffects.referencedSoundEffectIDs();
    for (const GameInterfaceSoundRole role : allCases<GameInterfaceSoundRole>()) {
        if (gameAudio[role])
            ids.insert(*gameAudio[role]);
    }
    for (const MapMob& mob : mobs)
        ids.merge(mob.soundEffects.referencedSoundEffectIDs());
    for (const MapPowerup& powerup : powerups) {
        if (powerup.pickupSoundEffectID)
            ids.insert(*powerup.pickupSoundEffectID);
    }
    return ids;
}

std::set<Identifier> VXMMap::referencedAudioPaths() const
{
    std::set<Identifier> paths = gameAudio.referencedMusicPaths();
    for (const MapLevel& level : levels) {
        for (const auto& music : {level.idleMusicPath, level.fightMusicPath}) {
            if (music)
                paths.insert(music->identifier());
        }
    }
    for (const MapSoundEffect& soundEffect : soundEffects)
        paths.insert(soundEffect.asset.identifier());
    return paths;
}

}  // namespace vxm
