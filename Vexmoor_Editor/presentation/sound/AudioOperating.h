#pragma once

#include "Platform/base/Uuid.h"
#include "Vexmoor_Editor/presentation/contract/FeedbackPreferences.h"
#include "Vexmoor_Editor/resources/SoundTypes.h"

#include <cstdint>
#include <functional>

namespace vxm {

/// What the menu music controller asks of the audio owner. Every request returns at once and is carried out later,
/// in the order of the requests; the answers come back through `setEventHandler`, on the main thread.
class MenuMusicOperating {
public:
    using EventHandler = std::function<void(const MenuMusicAudioEvent&)>;

    virtual ~MenuMusicOperating() = default;

    /// Empty drops the answers.
    virtual void setEventHandler(EventHandler handler) = 0;

    /// The level whose idle and fight music the session plays; the level must have music.
    virtual void selectGameplayMusic(const Uuid& levelID, std::uint64_t session) = 0;
    /// Answered by `prepared`.
    virtual void startSession(std::uint64_t session, std::uint64_t attempt) = 0;
    /// Answered by `started`, unless the session is not the one prepared.
    virtual void startPlayback(std::uint64_t session, std::uint64_t attempt, SoundtrackStartMode mode) = 0;
    virtual void pausePlayback(std::uint64_t session) = 0;
    virtual void stopSession(std::uint64_t session) = 0;
    /// Revisions must grow; an older one is ignored.
    virtual void applyGameplayMix(std::uint64_t revision, std::uint64_t session, const GameplayMusicMix& mix) = 0;
    /// Gains from 0 to 1.
    virtual void setOverlayGain(SoundtrackOverlay overlay, float gain, std::uint64_t session) = 0;
    virtual void rampOverlayGain(SoundtrackOverlay overlay, float gain, double duration, std::uint64_t session) = 0;
};

/// What the feedback controller asks of the audio owner; each request returns at once.
class PresentationSoundOperating {
public:
    virtual ~PresentationSoundOperating() = default;

    /// Request numbers are the caller's, one for each sound.
    virtual void play(const PresentationSound& sound, std::uint64_t request) = 0;
    virtual void playMobSound(const MobSoundCue& cue, std::uint64_t request) = 0;
    virtual void stopAllPresentationSounds() = 0;
};

/// A sound's name for messages, such as "interface focus" or "gameplay pickup shield".
std::string describe(const PresentationSound& sound);

}  // namespace vxm
