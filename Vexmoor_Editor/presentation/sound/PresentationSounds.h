#pragma once

#include "Vexmoor_Editor/presentation/sound/AudioGraph.h"
#include "Vexmoor_Editor/resources/PreparedPresentationAudio.h"

namespace vxm {

/// The interface, gameplay and mob sounds, played through the sound-effect master from the mixer's pool of voices.
/// Each sound is brought to the mixer's format the first time it plays. Touched only on the audio queue.
class PresentationSounds {
public:
    explicit PresentationSounds(const PreparedPresentationAudio& audio) : audio_(audio) {}

    /// Nothing for an interface sound that the campaign does not configure; a missing gameplay sound is a bug.
    const PreparedWADSoundEffect* find(const PresentationSound& sound) const;
    /// Nothing for a role that the mob does not configure.
    const PreparedWADSoundEffect* find(const MobSoundCue& cue) const;

    void play(AudioGraph& graph, const PreparedWADSoundEffect& effect);

private:
    /// Null for a sound that cannot be converted, which was logged.
    const std::shared_ptr<const AudioBuffer>& converted(const PreparedWADSoundEffect& effect);

    const PreparedPresentationAudio& audio_;
    std::map<const AudioBuffer*, std::shared_ptr<const AudioBuffer>> converted_;
};

}  // namespace vxm
