#pragma once

#include "Platform/audio/AudioEngine.h"
#include "Vexmoor_Editor/presentation/sound/MixerGainRamper.h"

#include <array>

namespace vxm {

/// The buses of the presentation's sound, and the engine that renders them:
///
///     main ── music master ── music entry ─┬─ menu ───── menu layer
///          │                               ├─ drone ──── drone layer
///          │                               └─ gameplay ─┬ idle layer
///          │                                            └ fight layer
///          └─ sfx master ── sound effects
///
/// Made, used and destroyed on the audio queue.
class AudioGraph {
    AudioEngine engine_;

public:
    /// The four looping layers of the soundtrack, which always run in step.
    enum class Layer { menu, drone, idle, fight };
    static constexpr std::array allLayers{Layer::menu, Layer::drone, Layer::idle, Layer::fight};
    static std::string_view name(Layer layer);

    /// Levels: the layers at the given volumes, the menu, drone and gameplay sub-mixes at 0, the music entry at 1 and
    /// the masters at the given gains. `didRefill` runs on the queue many times a second and may destroy the graph.
    AudioGraph(AudioOutput& output, TaskQueue& queue, Task didRefill, const std::array<float, 4>& layerVolumes,
               float musicGain, float sfxGain);

    Mixer& mixer() { return engine_.mixer(); }

    Mixer::Bus layer(Layer layer) const { return layers_[std::to_underlying(layer)]; }

    const Mixer::Bus musicMaster;
    const Mixer::Bus sfxMaster;
    const Mixer::Bus musicEntry;
    const Mixer::Bus menuMixer;
    /// Stays silent: the drone's position is only the clock that level music keeps to.
    const Mixer::Bus droneMixer;
    const Mixer::Bus gameplayMixer;

    MixerGainRamper menuGainRamper;
    MixerGainRamper gameplayGainRamper;
    MixerGainRamper musicEntryGainRamper;

private:
    std::array<Mixer::Bus, 4> layers_;
};

}  // namespace vxm
