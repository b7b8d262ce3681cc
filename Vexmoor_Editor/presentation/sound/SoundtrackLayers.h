#pragma once

#include "Vexmoor_Editor/presentation/sound/AudioGraph.h"
#include "Vexmoor_Editor/resources/PreparedPresentationAudio.h"

namespace vxm {

/// The soundtrack's four layers over one session: which tracks are scheduled, the common start and pause, the switch
/// of level music in step with the drone, the gameplay mix and the overlay gains. Touched only on the audio queue.
class SoundtrackLayers {
public:
    using Layer = AudioGraph::Layer;

    static constexpr double firstStartLead = 0.5;
    static constexpr double laterStartLead = 0.05;
    static constexpr double musicEntryFadeDuration = 3.0;
    static constexpr float defaultIdleVolume = 0.1f;
    static constexpr float defaultFightVolume = 0;

    explicit SoundtrackLayers(const PreparedPresentationAudio& audio) : audio_(audio) {}

    /// The volumes of the layers' own buses after a reset.
    std::array<float, 4> defaultVolumes() const;

    bool isPrepared() const { return isPrepared_; }

    /// Silences and unschedules everything. Without a graph, only the bookkeeping is reset.
    void reset(AudioGraph* graph);
    /// Schedules the drone, the menu music if there is any and the selected level's music, from the playhead on.
    /// Nothing plays yet.
    void prepare(AudioGraph& graph);
    /// Starts the scheduled layers together, a moment ahead; does nothing when they play already.
    void start(AudioGraph& graph, SoundtrackStartMode mode);
    void pause(AudioGraph& graph);

    /// Records the level whose music the gameplay layers play, and switches to it at once when a sequence is prepared.
    void selectGameplayMusic(const Uuid& levelID, AudioGraph* graph);
    /// The level's music; a level without it is a bug.
    const PreparedGameplayMusic& gameplayMusic(const Uuid& levelID) const;
    /// Ignores a revision that is not newer than the last one applied.
    void applyGameplayMix(std::uint64_t revision, const GameplayMusicMix& mix, AudioGraph& graph);

    /// Fails on a gain that is not between 0 and 1.
    static void setOverlayGain(AudioGraph& graph, SoundtrackOverlay overlay, float gain);
    /// From the gain reached, starting now; a duration of 0 or less sets the gain at once.
    static void rampOverlayGain(AudioGraph& graph, SoundtrackOverlay overlay, float gain, double duration);

private:
    /// The track's frame that belongs at that playhead position; a layer that cannot be read stays silent.
    void schedule(AudioGraph& graph, Layer layer, const PreparedWADMusicTrack& track, Frames position);
    void switchGameplayMusic(AudioGraph& graph, const Uuid& levelID);

    const PreparedPresentationAudio& audio_;
    std::optional<Uuid> selectedLevelID_;
    std::uint64_t mixRevision_ = 0;
    bool isPrepared_ = false;
    bool hasStarted_ = false;
    bool isPlaying_ = false;
    /// The clock's frame at which the layers began to play, or will.
    Frames startFrame_ = 0;
};

}  // namespace vxm
