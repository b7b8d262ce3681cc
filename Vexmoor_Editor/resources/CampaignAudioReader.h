#pragma once

#include "Vexmoor_Editor/resources/PreparedPresentationAudio.h"

namespace vxm {

/// Opens a campaign's audio files, both for play and for the editor's checks, so that the two give the same verdicts.
/// What is learnt of a file is remembered by blob. Its source must outlive it.
class CampaignAudioReader {
public:
    /// Reads the package's bytes alone.
    explicit CampaignAudioReader(const VXMWAD& wad) : wad_(wad) {}

    /// Also has the store verify each file on disk, once.
    explicit CampaignAudioReader(const WADResourceStore& store) : wad_(store.wad()), store_(&store) {}

    /// The format and length of a file that opens and holds at least one frame.
    AudioInfo inspect(const std::string& path);

    PreparedWADMusicTrack openMusic(const WADMusicPath& path, float mixLevel);

    /// Opens the configured menu track, if any, and checks it against the drone.
    std::optional<PreparedWADMusicTrack> openMenuMusic(const PreparedWADMusicTrack& drone);

    /// The files that the sound-effect definitions name, in ascending order.
    std::set<WADSoundEffectPath> soundEffectPaths() const;

    void validateSoundEffectLibrary();

    /// The library check, which bounds the memory needed, must have passed.
    std::map<WADSoundEffectPath, std::shared_ptr<const AudioBuffer>> decodeSoundEffects();

private:
    Bytes read(const std::string& path);
    std::shared_ptr<const AudioBuffer> decode(const std::string& path);

    const VXMWAD& wad_;
    const WADResourceStore* store_ = nullptr;
    std::set<std::string> verifiedPaths_;
};

}  // namespace vxm
