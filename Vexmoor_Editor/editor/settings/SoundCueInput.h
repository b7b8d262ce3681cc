#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"
#include "Vexmoor_Editor/editor/libraries/common/SpriteRules.h"

namespace vxm {

/// What the sheets that add and edit a sound effect hold until they are confirmed.
struct SoundCueInput {
    std::string displayName;
    std::optional<WADSoundEffectPath> asset;
    /// A whole percentage, as the slider stands.
    double mixLevel = AudioMixLevel::maximum;

    /// A free name, the first of the offered files, and full level.
    static SoundCueInput newCue(const VXMMap& map, const std::vector<WADSoundEffectPath>& offered);
    static SoundCueInput editing(const MapSoundEffect& cue);

    AudioMixLevel validatedMixLevel() const;
    /// The first thing that the game's validation would refuse, checked before the document is asked.
    /// `editedID` is the cue being edited, whose own name may stay.
    InputProblem validationMessage(const VXMMap& map, const std::optional<Identifier>& editedID) const;
};

}  // namespace vxm
