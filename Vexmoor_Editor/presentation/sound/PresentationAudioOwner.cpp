#include "Vexmoor_Editor/presentation/sound/PresentationAudioOwner.h"

#include "Platform/base/Log.h"
#include "Vexmoor_Editor/presentation/sound/PresentationSounds.h"
#include "Vexmoor_Editor/presentation/sound/SoundtrackLayers.h"

#include <utility>

namespace vxm {
namespace {

constexpr Log log("Audio");

float masterGain(AudioPreferenceChannel channel)
{
    return static_cast<float>(channel.step) / 10.0F;
}

}  // namespace

std::string describe(const PresentationSound& sound)
{
    if (const auto* interface = std::get_if<InterfaceSound>(&sound)) {
        constexpr std::array names{"focus", "activate", "back", "increment", "decrement", "destructive"};
        return fmt::format("interface {}", names[std::to_underlying(*interface)]);
    }
    const auto& gameplay = std::get<GameplaySound>(sound);
    constexpr std::array names{"pew", "hit", "death", "pickup"};
    const std::string_view kind = names[std::to_underlying(gameplay.kind)];
    if (gameplay.kind == GameplaySound::Kind::pickup)
        return fmt::format("gameplay {} {}", kind, gameplay.powerupID.str());
    return fmt::format("gameplay {}", kind);
}

/// The engine state, touched only on the audio queue.
class PresentationAudioOwner::State : public std::enable_shared_from_this<State> {
public:
    State(PreparedCampaignPtr campaign, const FeedbackPreferences& preferences, std::shared_ptr<AudioOutput> output,
          TaskQueue& queue)
        : campaign_(std::move(campaign)),
          output_(std::move(output)),
          queue_(queue),
          musicGain_(masterGain(preferences.music)),
          sfxGain_(masterGain(preferences.sfx)),
          layers_(campaign_->presentationAudio),
          sounds_(campaign_->presentationAudio)
    {
    }

    void setVolumeLevels(float music, float sfx)
    {
        musicGain_ = music;
        sfxGain_ = sfx;
        if (graph_) {
            graph_->mixer().setGain(graph_->musicMaster, musicGain_);
            graph_->mixer().setGain(graph_->sfxMaster, sfxGain_);
        }
    }

    void selectGameplayMusic(const Uuid& levelID, std::uint64_t session)
    {
        // The level must have music even when the request is stale.
        layers_.gameplayMusic(levelID);
        if (!currentSession_ || *currentSession_ == session)
            layers_.selectGameplayMusic(levelID, graph_ ? &*graph_ : nullptr);
    }

    void startSession(std::uint64_t session, std::uint64_t attempt, Reporter reporter)
    {
        reporter_ = std::move(reporter);
        if (currentSession_ != session) {
            layers_.reset(graph_ ? &*graph_ : nullptr);
            currentSession_ = session;
        }
        AudioGraph& graph = ensureGraph();
        if (!layers_.isPrepared())
            layers_.prepare(graph);
        report(MenuMusicAudioEvent::prepared(session, attempt));
    }

    void startPlayback(std::uint64_t session, std::uint64_t attempt, SoundtrackStartMode mode, const Reporter& reporter)
    {
        if (currentSession_ != session || !layers_.isPrepared() || !graph_)
            return;
        layers_.start(*graph_, mode);
        reporter(MenuMusicAudioEvent::started(session, attempt));
    }

    void pausePlayback(std::uint64_t session)
    {
        if (AudioGraph* graph = ownedGraph(session))
            layers_.pause(*graph);
    }

    void stopSession(std::uint64_t session)
    {
        if (currentSession_ != session)
            return;
        layers_.reset(graph_ ? &*graph_ : nullptr);
        currentSession_.reset();
    }

    void applyGameplayMix(std::uint64_t revision, std::uint64_t session, const GameplayMusicMix& mix)
    {
        if (AudioGraph* graph = ownedGraph(session))
            layers_.applyGameplayMix(revision, mix, *graph);
    }

    void setOverlayGain(SoundtrackOverlay overlay, float gain, std::uint64_t session)
    {
        if (AudioGraph* graph = ownedGraph(session))
            SoundtrackLayers::setOverlayGain(*graph, overlay, gain);
    }

    void rampOverlayGain(SoundtrackOverlay overlay, float gain, double duration, std::uint64_t session)
    {
        if (AudioGraph* graph = ownedGraph(session))
            SoundtrackLayers::rampOverlayGain(*graph, overlay, gain, duration);
    }

    template <class Key>
    void play(const Key& key)
    {
        // The lookup comes first: a missing sound is a bug even when the effects are muted.
        const PreparedWADSoundEffect* effect = sounds_.find(key);
        if (effect && sfxGain_ > 0)
            sounds_.play(ensureGraph(), *effect);
    }

    void stopAllPresentationSounds()
    {
        if (graph_)
            graph_->mixer().stopClips();
    }

private:
    /// A session's requests need its graph, which a device change may have taken down.
    /// The graph, while the session is the one owned.
    AudioGraph* ownedGraph(std::uint64_t session) { return currentSession_ == session && graph_ ? &*graph_ : nullptr; }

    AudioGraph& ensureGraph()
    {
        if (!graph_) {
            graph_.emplace(
                *output_, queue_,
                [weak = weak_from_this()] {
                    if (const auto state = weak.lock())
                        state->checkOutput();
                },
                layers_.defaultVolumes(), musicGain_, sfxGain_);
        }
        return *graph_;
    }

    void checkOutput()
    {
        if (output_->hasChanged())
            handleConfigurationChange();
    }

    /// The device went or came: everything stops, and the next session or sound builds the graph afresh.
    void handleConfigurationChange()
    {
        log.info("The sound device changed; the soundtrack starts again");
        const std::optional<std::uint64_t> session = layers_.isPrepared() ? currentSession_ : std::nullopt;
        const Reporter reporter = std::exchange(reporter_, nullptr);
        layers_.reset(nullptr);
        currentSession_.reset();
        graph_.reset();
        if (session && reporter)
            reporter(MenuMusicAudioEvent::configurationChanged(*session));
    }

    void report(const MenuMusicAudioEvent& event) const
    {
        if (reporter_)
            reporter_(event);
    }

    PreparedCampaignPtr campaign_;
    std::shared_ptr<AudioOutput> output_;
    TaskQueue& queue_;
    float musicGain_;
    float sfxGain_;
    SoundtrackLayers layers_;
    PresentationSounds sounds_;
    std::optional<std::uint64_t> currentSession_;
    Reporter reporter_;
    /// Declared last, so that it stops rendering before anything it plays goes.
    std::optional<AudioGraph> graph_;
};

PresentationAudioOwner::PresentationAudioOwner(PreparedCampaignPtr campaign, const FeedbackPreferences& preferences,
                                               TaskQueue& mainQueue, std::shared_ptr<AudioOutput> output,
                                               std::shared_ptr<TaskQueue> audioQueue)
    : mainQueue_(mainQueue),
      queue_(std::move(audioQueue)),
      state_(std::make_shared<State>(std::move(campaign), preferences, std::move(output), *queue_))
{
}

PresentationAudioOwner::~PresentationAudioOwner()
{
    // The engine is the queue's to stop, after the work that is still queued.
    queue_->post([state = std::move(state_)]() mutable { state.reset(); });
}

void PresentationAudioOwner::perform(std::function<void(State&)> work)
{
    queue_->post([state = state_, work = std::move(work)] { work(*state); });
}

PresentationAudioOwner::Reporter PresentationAudioOwner::reporter() const
{
    return [&mainQueue = mainQueue_, weak = std::weak_ptr(eventHandler_)](const MenuMusicAudioEvent& event) {
        mainQueue.post([weak, event] {
            if (const auto handler = weak.lock(); handler && *handler)
                (*handler)(event);
        });
    };
}

void PresentationAudioOwner::setVolumeLevels(AudioPreferenceChannel music, AudioPreferenceChannel sfx)
{
    perform([music = masterGain(music), sfx = masterGain(sfx)](State& state) { state.setVolumeLevels(music, sfx); });
}

void PresentationAudioOwner::selectGameplayMusic(const Uuid& levelID, std::uint64_t session)
{
    perform([levelID, session](State& state) { state.selectGameplayMusic(levelID, session); });
}

void PresentationAudioOwner::startSession(std::uint64_t session, std::uint64_t attempt)
{
    perform(
        [session, attempt, reporter = reporter()](State& state) { state.startSession(session, attempt, reporter); });
}

void PresentationAudioOwner::startPlayback(std::uint64_t session, std::uint64_t attempt, SoundtrackStartMode mode)
{
    perform([session, attempt, mode, reporter = reporter()](State& state) {
        state.startPlayback(session, attempt, mode, reporter);
    });
}

void PresentationAudioOwner::pausePlayback(std::uint64_t session)
{
    perform([session](State& state) { state.pausePlayback(session); });
}

void PresentationAudioOwner::stopSession(std::uint64_t session)
{
    perform([session](State& state) { state.stopSession(session); });
}

void PresentationAudioOwner::applyGameplayMix(std::uint64_t revision, std::uint64_t session,
                                              const GameplayMusicMix& mix)
{
    perform([revision, session, mix](State& state) { state.applyGameplayMix(revision, session, mix); });
}

void PresentationAudioOwner::setOverlayGain(SoundtrackOverlay overlay, float gain, std::uint64_t session)
{
    perform([overlay, gain, session](State& state) { state.setOverlayGain(overlay, gain, session); });
}

void PresentationAudioOwner::rampOverlayGain(SoundtrackOverlay overlay, float gain, double duration,
                                             std::uint64_t session)
{
    perform(
        [overlay, gain, duration, session](State& state) { state.rampOverlayGain(overlay, gain, duration, session); });
}

void PresentationAudioOwner::play(const PresentationSound& sound, std::uint64_t)
{
    perform([sound](State& state) { state.play(sound); });
}

void PresentationAudioOwner::playMobSound(const MobSoundCue& cue, std::uint64_t)
{
    perform([cue](State& state) { state.play(cue); });
}

void PresentationAudioOwner::stopAllPresentationSounds()
{
    perform([](State& state) { state.stopAllPresentationSounds(); });
}

}  // namespace vxm
