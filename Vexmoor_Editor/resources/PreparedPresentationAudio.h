#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/base/Uuid.h"
#include "Platform/media/AudioBuffer.h"
#include "VXMMapCore/validation/LevelNumbering.h"
#include "Vexmoor_Editor/resources/PreparedPresentationAudioError.h"
#include "Vexmoor_Editor/resources/SoundTypes.h"
#include "Vexmoor_Editor/resources/WADResourceStore.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace vxm {

/// A music file that is known to open, to be streamed from its bytes with `AudioStream`.
struct PreparedWADMusicTrack {
    std::string path;
    Bytes file;
    AudioInfo info;
    float mixLevel = 1;

    /// All music plays in step, so it must have the drone's format and length.
    void checkMatches(const PreparedWADMusicTrack& drone) const;
};

/// The two layers of a level's music.
struct PreparedGameplayMusic {
    static constexpr float mixLevel = 0.2f;

    PreparedWADMusicTrack idle;
    PreparedWADMusicTrack fight;
};

/// A decoded sound at its level. Definitions that name one file share its buffer.
struct PreparedWADSoundEffect {
    std::string path;
    std::shared_ptr<const AudioBuffer> buffer;
    float mixLevel = 1;
};

/// All the audio that a campaign plays, checked against common formats.
/// Failures are `PreparedPresentationAudioError`, `WADResourceStoreError` or `MapError`.
struct PreparedPresentationAudio {
    /// The most that all sound-effect files may decode to.
    static constexpr std::uint64_t maximumSoundEffectBytes = 64 << 20;

    /// Only the given mobs and powerups get sounds. The campaign's sound references must all resolve.
    PreparedPresentationAudio(WADResourceStore store, const std::set<Identifier>& spawnedMobIDs,
                              const std::set<Identifier>& placedPowerupIDs, LevelNumbering numbering = {});

    /// Checks the format and total size of the files that the sound-effect definitions name, without decoding them or
    /// touching the disk. What is learnt of a file is remembered by blob.
    static void validateSoundEffectLibrary(const VXMWAD& wad);

    WADResourceStore resourceStore;
    std::optional<PreparedWADMusicTrack> menu;
    PreparedWADMusicTrack drone;
    /// By level.
    std::map<Uuid, PreparedGameplayMusic> gameplayMusic;
    /// A sound that is not configured has no entry.
    std::map<PresentationSound, PreparedWADSoundEffect> sounds;
    std::map<MobSoundCue, PreparedWADSoundEffect> mobSounds;
};

}  // namespace vxm
