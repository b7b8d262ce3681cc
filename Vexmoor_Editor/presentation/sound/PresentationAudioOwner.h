#pragma once

#include "Platform/audio/AudioOutput.h"
#include "Platform/base/TaskQueue.h"
#include "Vexmoor_Editor/presentation/sound/AudioOperating.h"
#include "Vexmoor_Editor/resources/PreparedCampaign.h"

namespace vxm {

/// Owns all that a scene view plays: the soundtrack's layers and sub-mixes and the sound effects.
///
/// It is made, used and destroyed on the main thread, and never does audio work there: each operation queues its work
/// on the audio queue and returns at once, and the answers are posted back to the main queue. The work items still
/// queued when the owner goes still run, and their answers are dropped.
class PresentationAudioOwner final : public MenuMusicOperating, public PresentationSoundOperating {
public:
    /// `mainQueue` must outlive the owner; the audio queue runs `output`'s refills and all of the owner's work.
    PresentationAudioOwner(PreparedCampaignPtr campaign, const FeedbackPreferences& preferences, TaskQueue& mainQueue,
                           std::shared_ptr<AudioOutput> output, std::shared_ptr<TaskQueue> audioQueue);
    ~PresentationAudioOwner() override;

    PresentationAudioOwner(const PresentationAudioOwner&) = delete;
    PresentationAudioOwner& operator=(const PresentationAudioOwner&) = delete;

    /// The master gains: a step of 10 is full gain.
    void setVolumeLevels(AudioPreferenceChannel music, AudioPreferenceChannel sfx);

    void setEventHandler(EventHandler handler) override { *eventHandler_ = std::move(handler); }
    void selectGameplayMusic(const Uuid& levelID, std::uint64_t session) override;
    void startSession(std::uint64_t session, std::uint64_t attempt) override;
    void startPlayback(std::uint64_t session, std::uint64_t attempt, SoundtrackStartMode mode) override;
    void pausePlayback(std::uint64_t session) override;
    void stopSession(std::uint64_t session) override;
    void applyGameplayMix(std::uint64_t revision, std::uint64_t session, const GameplayMusicMix& mix) override;
    void setOverlayGain(SoundtrackOverlay overlay, float gain, std::uint64_t session) override;
    void rampOverlayGain(SoundtrackOverlay overlay, float gain, double duration, std::uint64_t session) override;

    void play(const PresentationSound& sound, std::uint64_t request) override;
    void playMobSound(const MobSoundCue& cue, std::uint64_t request) override;
    void stopAllPresentationSounds() override;

private:
    class State;
    using Reporter = std::function<void(const MenuMusicAudioEvent&)>;

    /// Queues `work` with the state.
    void perform(std::function<void(State&)> work);
    Reporter reporter() const;

    TaskQueue& mainQueue_;
    std::shared_ptr<TaskQueue> queue_;
    /// Reporters hold it weakly, so that the answers that arrive after the owner has gone find nobody.
    std::shared_ptr<EventHandler> eventHandler_ = std::make_shared<EventHandler>();
    std::shared_ptr<State> state_;
};

}  // namespace vxm
