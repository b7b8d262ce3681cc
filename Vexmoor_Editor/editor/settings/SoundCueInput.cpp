#include "Vexmoor_Editor/editor/settings/SoundCueInput.h"

#include "Platform/base/Text.h"
#include "Vexmoor_Editor/editor/document/DefinitionNames.h"

#include <cmath>

namespace vxm {

SoundCueInput SoundCueInput::newCue(const VXMMap& map, const std::vector<WADSoundEffectPath>& offered)
{
    return {nextSoundEffectName(map), offered.empty() ? std::nullopt : std::optional(offered.front())};
}

SoundCueInput SoundCueInput::editing(const MapSoundEffect& cue)
{
    return {cue.displayName, cue.asset, static_cast<double>(cue.mixLevel.rawValue())};
}

AudioMixLevel SoundCueInput::validatedMixLevel() const
{
    return AudioMixLevel::clamped(static_cast<Int>(std::round(mixLevel)));
}

InputProblem SoundCueInput::validationMessage(const VXMMap& map, const std::optional<Identifier>& editedID) const
{
    if (InputProblem problem = displayNameProblem(displayName))
        return problem;
    const std::string folded = text::folded(text::trimmed(displayName));
    for (const MapSoundEffect& other : map.soundEffects) {
        if (other.id != editedID && text::folded(other.displayName) == folded)
            return "Sound-effect names must be unique ignoring case.";
    }
    if (!asset)
        return "Select a sound file.";
    return std::nullopt;
}

}  // namespace vxm
