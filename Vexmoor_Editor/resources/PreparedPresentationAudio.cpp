#include "Vexmoor_Editor/resources/PreparedPresentationAudio.h"

#include "Platform/base/Utility.h"
#include "VXMMapCore/model/MapError.h"
#include "Vexmoor_Editor/resources/CampaignAudioReader.h"

namespace vxm {
namespace {

/// A campaign's sound-effect definitions, decoded.
class SoundEffectLibrary {
public:
    SoundEffectLibrary(const VXMMap& campaign, CampaignAudioReader& reader)
    {
        const auto buffers = reader.decodeSoundEffects();
        for (const MapSoundEffect& effect : campaign.soundEffects) {
            const auto* buffer = lookup(buffers, effect.asset);
            if (!buffer)
                fatal(fmt::format("Prepared sound-effect buffer is missing for '{}'", effect.asset.rawValue()));
            effects_.try_emplace(effect.id, effect.asset.rawValue(), *buffer, effect.mixLevel.gain());
        }
    }

    const PreparedWADSoundEffect& operator[](Identifier id) const
    {
        if (const PreparedWADSoundEffect* effect = lookup(effects_, id))
            return *effect;
        fatal(fmt::format("Admitted campaign references unknown sound-effect definition '{}'", id));
    }

private:
    std::map<Identifier, PreparedWADSoundEffect> effects_;
};

using Sounds = std::map<PresentationSound, PreparedWADSoundEffect>;

std::map<Uuid, PreparedGameplayMusic> openLevelMusic(const VXMMap& campaign, CampaignAudioReader& reader,
                                                     const PreparedWADMusicTrack& drone, LevelNumbering numbering)
{
    std::map<Uuid, PreparedGameplayMusic> musicByLevel;
    for (std::size_t index = 0; index < campaign.levels.size(); ++index) {
        const MapLevel& level = campaign.levels[index];
        const std::string label = fmt::format("{} ({})", numbering.label(index), level.id);
        if (!level.idleMusicPath)
            throw MapError::missingRequiredLevelMusic(label, "Idle");
        if (!level.fightMusicPath)
            throw MapError::missingRequiredLevelMusic(label, "Fight");

        PreparedGameplayMusic music{reader.openMusic(*level.idleMusicPath, PreparedGameplayMusic::mixLevel),
                                    reader.openMusic(*level.fightMusicPath, PreparedGameplayMusic::mixLevel)};
        music.idle.checkMatches(drone);
        music.fight.checkMatches(drone);
        musicByLevel.emplace(level.id, std::move(music));
    }
    return musicByLevel;
}

void addInterfaceSounds(Sounds& sounds, const GameInterfaceSoundConfiguration& assigned,
                        const SoundEffectLibrary& library)
{
    const std::pair<InterfaceSound, const std::optional<Identifier>&> assignments[] = {
        {InterfaceSound::focus, assigned.focus},         {InterfaceSound::activate, assigned.activate},
        {InterfaceSound::back, assigned.back},           {InterfaceSound::increment, assigned.increment},
        {InterfaceSound::decrement, assigned.decrement}, {InterfaceSound::destructive, assigned.destructive},
    };
    for (const auto& [sound, id] : assignments) {
        if (id)
            sounds.emplace(sound, library[*id]);
    }
}

void addTankSounds(Sounds& sounds, const KestrixSoundEffectsConfiguration& assigned, const SoundEffectLibrary& library)
{
    const auto add = [&](GameplaySound sound, const std::optional<Identifier>& id, std::string_view role) {
        if (!id)
            throw MapError::missingRequiredKestrixSound(role);
        sounds.emplace(sound, library[*id]);
    };
    add(GameplaySound::pew(), assigned.fire, "Fire");
    add(GameplaySound::hit(), assigned.hit, "Hit");
    add(GameplaySound::death(), assigned.death, "Death");
}

void addPickupSound(Sounds& sounds, const MapPowerup& powerup, const SoundEffectLibrary& library)
{
    if (!powerup.pickupSoundEffectID)
        throw MapError::missingRequiredPowerupSound(powerup.displayName);
    sounds.emplace(GameplaySound::pickup(powerup.id), library[*powerup.pickupSoundEffectID]);
}

void addMobSounds(std::map<MobSoundCue, PreparedWADSoundEffect>& sounds, const MapMob& mob,
                  const SoundEffectLibrary& library)
{
    for (const MobSoundRole role : allCases<MobSoundRole>()) {
        if (const auto& id = mob.soundEffects[role])
            sounds.emplace(MobSoundCue{mob.id, role}, library[*id]);
    }
}

}  // namespace

void PreparedWADMusicTrack::checkMatches(const PreparedWADMusicTrack& drone) const
{
    using AudioError = PreparedPresentationAudioError;
    if (info.format != drone.info.format)
        throw AudioError::incompatibleMusicFormat(path, drone.path, info.format, drone.info.format);
    if (info.frameCount != drone.info.frameCount)
        throw AudioError::mismatchedMusicFrameLength(path, drone.path, info.frameCount, drone.info.frameCount);
}

PreparedPresentationAudio::PreparedPresentationAudio(WADResourceStore store, const std::set<Identifier>& spawnedMobIDs,
                                                     const std::set<Identifier>& placedPowerupIDs,
                                                     LevelNumbering numbering)
    : resourceStore(std::move(store))
{
    const VXMMap& campaign = resourceStore.wad().campaign();
    CampaignAudioReader reader(resourceStore);
    reader.validateSoundEffectLibrary();

    const GameMusicConfiguration& droneSlot = campaign.gameAudio.drone;
    if (!droneSlot.asset)
        throw MapError::missingRequiredDroneMusic();
    drone = reader.openMusic(*droneSlot.asset, droneSlot.mixLevel.gain());
    menu = reader.openMenuMusic(drone);
    gameplayMusic = openLevelMusic(campaign, reader, drone, numbering);

    const SoundEffectLibrary library(campaign, reader);
    addInterfaceSounds(sounds, campaign.gameAudio.interface, library);
    addTankSounds(sounds, campaign.kestrix.soundEffects, library);
    for (const MapPowerup& powerup : campaign.powerups) {
        if (placedPowerupIDs.contains(powerup.id))
            addPickupSound(sounds, powerup, library);
    }
    for (const MapMob& mob : campaign.mobs) {
        if (spawnedMobIDs.contains(mob.id))
            addMobSounds(mobSounds, mob, library);
    }
}

void PreparedPresentationAudio::validateSoundEffectLibrary(const VXMWAD& wad)
{
    CampaignAudioReader(wad).validateSoundEffectLibrary();
}

}  // namespace vxm
