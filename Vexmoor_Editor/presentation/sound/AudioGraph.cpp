#include "Vexmoor_Editor/presentation/sound/AudioGraph.h"

namespace vxm {

std::string_view AudioGraph::name(Layer layer)
{
    switch (layer) {
    case Layer::menu: return "menu";
    case Layer::drone: return "drone";
    case Layer::idle: return "idle";
    case Layer::fight: return "fight";
    }
    return "";
}

AudioGraph::AudioGraph(AudioOutput& output, TaskQueue& queue, Task didRefill, const std::array<float, 4>& layerVolumes,
                       float musicGain, float sfxGain)
    : engine_(output, queue, std::move(didRefill)),
      musicMaster(engine_.mixer().addBus(Mixer::Bus::main, musicGain)),
      sfxMaster(engine_.mixer().addBus(Mixer::Bus::main, sfxGain)),
      musicEntry(engine_.mixer().addBus(musicMaster, 1)),
      menuMixer(engine_.mixer().addBus(musicEntry, 0)),
      droneMixer(engine_.mixer().addBus(musicEntry, 0)),
      gameplayMixer(engine_.mixer().addBus(musicEntry, 0)),
      menuGainRamper(engine_.mixer(), menuMixer),
      gameplayGainRamper(engine_.mixer(), gameplayMixer),
      musicEntryGainRamper(engine_.mixer(), musicEntry),
      layers_{mixer().addBus(menuMixer, layerVolumes[0]), mixer().addBus(droneMixer, layerVolumes[1]),
              mixer().addBus(gameplayMixer, layerVolumes[2]), mixer().addBus(gameplayMixer, layerVolumes[3])}
{
}

}  // namespace vxm
