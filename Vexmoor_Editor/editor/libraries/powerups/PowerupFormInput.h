#pragma once

#include "Vexmoor_Editor/editor/document/edits/PowerupEdits.h"

namespace vxm {

using PowerupEffectKind = MapPowerupEffect::Kind;

std::string_view title(PowerupEffectKind kind);

/// A powerup as it is being edited, apart from its image and its name.
struct PowerupFormInput {
    Int x = 0;
    Int y = 0;
    PowerupEffectKind effectKind = PowerupEffectKind::restoreEnergy;
    /// Kept, but neither checked nor stored, while the effect has no amount.
    Int amount = 1;
    std::optional<Identifier> pickupSoundEffectID;

    /// The values of a new powerup.
    PowerupFormInput() = default;
    explicit PowerupFormInput(const MapPowerup& powerup);

    bool hasAmount() const { return effectKind != PowerupEffectKind::upgradeFragment; }
    /// A missing pickup sound is no problem until the campaign is played.
    std::optional<std::string> validationMessage() const;
    PowerupFormValues values() const;
};

}  // namespace vxm
