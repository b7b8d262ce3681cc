#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

namespace vxm {

/// All of a powerup but its ID, name and image.
struct PowerupFormValues {
    Int x = 0;
    Int y = 0;
    MapPowerupEffect effect{};
    std::optional<Identifier> pickupSoundEffectID{};

    bool operator==(const PowerupFormValues&) const = default;
};

}  // namespace vxm

/// Adding appends and duplicating inserts after the source; both return the new ID. What is placed cannot be removed.
namespace vxm::edits {

Identifier addPowerup(VexmoorMapDocument& document, const WADImagePath& imagePath, std::string_view displayName,
                      const PowerupFormValues& values);
void updatePowerup(VexmoorMapDocument& document, Identifier id, const WADImagePath& imagePath,
                   std::string_view displayName, const PowerupFormValues& values);
Identifier duplicatePowerup(VexmoorMapDocument& document, Identifier id);
void removePowerup(VexmoorMapDocument& document, Identifier id);

}  // namespace vxm::edits
