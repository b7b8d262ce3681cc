#include "Vexmoor_Editor/presentation/sound/SoundtrackLayers.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Log.h"
#include "Platform/base/Utility.h"

#include <cmath>
#include <utility>

namespace vxm {
namespace {

constexpr Log log("Audio");

/// How quickly a new gameplay mix is reached: one frame of the picture, so that its steps do not crackle.
constexpr double mixGlide = 1.0 / 60;

/// The frame of a file, counted at its own rate, that is heard at a position of the mixer's playhead.
std::int64_t sourceFrame(Frames position, const AudioInfo& info)
{
    return std::llround(static_cast<double>(position) * info.format.sampleRate / mixFormat.sampleRate);
}

}  // namespace

std::array<float, 4> SoundtrackLayers::defaultVolumes() const
{
    return {audio_.menu ? audio_.menu->mixLevel : 0, audio_.drone.mixLevel, defaultIdleVolume, defaultFightVolume};
}

void SoundtrackLayers::reset(AudioGraph* graph)
{
    mixRevision_ = 0;
    isPrepared_ = false;
    hasStarted_ = false;
    isPlaying_ = false;
    if (!graph)
        return;
    Mixer& mixer = graph->mixer();
    mixer.resetStreams();
    const auto volumes = defaultVolumes();
    for (const Layer layer : AudioGraph::allLayers)
        mixer.setGain(graph->layer(layer), volumes[std::to_underlying(layer)]);
    for (const Mixer::Bus bus : {graph->menuMixer, graph->droneMixer, graph->gameplayMixer})
        mixer.setGain(bus, 0);
}

void SoundtrackLayers::prepare(AudioGraph& graph)
{
    const Frames position = graph.mixer().playhead();
    schedule(graph, Layer::drone, audio_.drone, position);
    if (audio_.menu)
        schedule(graph, Layer::menu, *audio_.menu, position);
    if (selectedLevelID_) {
        const PreparedGameplayMusic& music = gameplayMusic(*selectedLevelID_);
        schedule(graph, Layer::idle, music.idle, position);
        schedule(graph, Layer::fight, music.fight, position);
    }
    isPrepared_ = true;
}

void SoundtrackLayers::start(AudioGraph& graph, SoundtrackStartMode mode)
{
    if (isPlaying_)
        return;
    Mixer& mixer = graph.mixer();
    // The clock reads 0 before the first buffer, and the start counts from there.
    const Frames start = mixer.now() + mixFrames(hasStarted_ ? laterStartLead : firstStartLead);
    if (mode == SoundtrackStartMode::coldLaunchEntry) {
        graph.musicEntryGainRamper.setGainImmediately(0);
        graph.musicEntryGainRamper.scheduleRamp(1, 0.0F, musicEntryFadeDuration, start);
    } else {
        graph.musicEntryGainRamper.setGainImmediately(1);
    }
    mixer.startStreams(start);
    startFrame_ = start;
    isPlaying_ = true;
    hasStarted_ = true;
}

void SoundtrackLayers::pause(AudioGraph& graph)
{
    if (std::exchange(isPlaying_, false))
        graph.mixer().pauseStreams();
}

void SoundtrackLayers::selectGameplayMusic(const Uuid& levelID, AudioGraph* graph)
{
    gameplayMusic(levelID);
    if (selectedLevelID_ == levelID)
        return;
    selectedLevelID_ = levelID;
    if (isPrepared_ && graph)
        switchGameplayMusic(*graph, levelID);
}

void SoundtrackLayers::switchGameplayMusic(AudioGraph& graph, const Uuid& levelID)
{
    const PreparedGameplayMusic& music = gameplayMusic(levelID);
    Mixer& mixer = graph.mixer();
    // While the layers play, the new music comes in a moment later, where the drone will then be. Before their start,
    // or while they are paused, the playhead stands still and the music begins where it stands.
    Frames position = mixer.playhead();
    if (isPlaying_ && mixer.now() >= startFrame_)
        position += mixFrames(laterStartLead);
    schedule(graph, Layer::idle, music.idle, position);
    schedule(graph, Layer::fight, music.fight, position);
}

void SoundtrackLayers::applyGameplayMix(std::uint64_t revision, const GameplayMusicMix& mix, AudioGraph& graph)
{
    if (mixRevision_ >= revision)
        return;
    mixRevision_ = revision;
    Mixer& mixer = graph.mixer();
    const Frames now = mixer.now();
    mixer.rampGain(graph.layer(Layer::idle), now, mixFrames(mixGlide), std::nullopt, mix.idle());
    mixer.rampGain(graph.layer(Layer::fight), now, mixFrames(mixGlide), std::nullopt, mix.fight());
}

namespace {

MixerGainRamper& overlayRamper(AudioGraph& graph, SoundtrackOverlay overlay)
{
    return overlay == SoundtrackOverlay::menu ? graph.menuGainRamper : graph.gameplayGainRamper;
}

void checkOverlayGain(float gain)
{
    require(gain >= 0 && gain <= 1, "Presentation audio gain must be finite and between 0 and 1");
}

}  // namespace

void SoundtrackLayers::setOverlayGain(AudioGraph& graph, SoundtrackOverlay overlay, float gain)
{
    checkOverlayGain(gain);
    overlayRamper(graph, overlay).setGainImmediately(gain);
}

void SoundtrackLayers::rampOverlayGain(AudioGraph& graph, SoundtrackOverlay overlay, float gain, double duration)
{
    checkOverlayGain(gain);
    if (duration > 0)
        overlayRamper(graph, overlay).scheduleRamp(gain, std::nullopt, duration, 0.0);
    else
        overlayRamper(graph, overlay).setGainImmediately(gain);
}

const PreparedGameplayMusic& SoundtrackLayers::gameplayMusic(const Uuid& levelID) const
{
    const PreparedGameplayMusic* music = lookup(audio_.gameplayMusic, levelID);
    if (!music)
        fatal(fmt::format("Prepared gameplay music was unavailable for level {}", levelID));
    return *music;
}

void SoundtrackLayers::schedule(AudioGraph& graph, Layer layer, const PreparedWADMusicTrack& track, Frames position)
{
    const Mixer::Bus bus = graph.layer(layer);
    auto stream = AudioStream::open(track.file, mixFormat, AudioStream::Repeat::forever);
    if (!stream) {
        log.error("The {} music '{}' fell silent, because it could not be read: {}", AudioGraph::name(layer),
                  track.path, stream.error().reason);
        graph.mixer().removeStream(bus);
        return;
    }
    if (position > 0)
        stream->seek(sourceFrame(position, track.info));
    graph.mixer().setStream(bus, std::move(*stream), position);
}

}  // namespace vxm
