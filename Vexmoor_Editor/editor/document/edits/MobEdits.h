#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

namespace vxm {

/// All of a mob but its ID, name and image.
struct MobFormValues {
    Int x = 0;
    Int y = 0;
    Identifier personaID{};
    MapMobAIModifiers aiModifiers{};
    MapMobDefinitionConfiguration configuration{};
    MobSoundEffectsConfiguration soundEffects{};

    bool operator==(const MobFormValues&) const = default;
};

}  // namespace vxm

/// Adding appends and duplicating inserts after the source; both return the new ID. What is in use cannot be removed.
namespace vxm::edits {

Identifier addMob(VexmoorMapDocument& document, const WADImagePath& imagePath, std::string_view displayName,
                  const MobFormValues& values);
void updateMob(VexmoorMapDocument& document, Identifier id, const WADImagePath& imagePath, std::string_view displayName,
               const MobFormValues& values);
Identifier duplicateMob(VexmoorMapDocument& document, Identifier id);
void removeMob(VexmoorMapDocument& document, Identifier id);

Identifier addPersona(VexmoorMapDocument& document, std::string_view displayName,
                      const MapMobPersonaConfiguration& configuration);
void updatePersona(VexmoorMapDocument& document, Identifier id, std::string_view displayName,
                   const MapMobPersonaConfiguration& configuration);
Identifier duplicatePersona(VexmoorMapDocument& document, Identifier id);
void removePersona(VexmoorMapDocument& document, Identifier id);

}  // namespace vxm::edits
