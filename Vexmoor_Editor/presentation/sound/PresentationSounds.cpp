#include "Vexmoor_Editor/presentation/sound/PresentationSounds.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Log.h"
#include "Platform/base/Utility.h"
#include "Platform/media/Resampler.h"
#include "Vexmoor_Editor/presentation/sound/AudioOperating.h"

namespace vxm {
namespace {

constexpr Log log("Audio");

}

const PreparedWADSoundEffect* PresentationSounds::find(const PresentationSound& sound) const
{
    const PreparedWADSoundEffect* effect = lookup(audio_.sounds, sound);
    if (!effect && std::holds_alternative<GameplaySound>(sound))
        fatal(fmt::format("Prepared gameplay sound was unavailable for {}", describe(sound)));
    return effect;
}

const PreparedWADSoundEffect* PresentationSounds::find(const MobSoundCue& cue) const
{
    return lookup(audio_.mobSounds, cue);
}

void PresentationSounds::play(AudioGraph& graph, const PreparedWADSoundEffect& effect)
{
    if (const auto& buffer = converted(effect))
        graph.mixer().playClip(graph.sfxMaster, buffer, effect.mixLevel);
}

const std::shared_ptr<const AudioBuffer>& PresentationSounds::converted(const PreparedWADSoundEffect& effect)
{
    const auto [entry, isNew] = converted_.try_emplace(effect.buffer.get());
    if (!isNew)
        return entry->second;
    if (effect.buffer->format == mixFormat) {
        entry->second = effect.buffer;
    } else if (auto sound = resampled(*effect.buffer, mixFormat)) {
        entry->second = std::make_shared<const AudioBuffer>(std::move(*sound));
    } else {
        log.error("The sound '{}' cannot be played: {}", effect.path, sound.error().reason);
    }
    return entry->second;
}

}  // namespace vxm
