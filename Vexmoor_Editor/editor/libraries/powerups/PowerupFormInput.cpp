#include "Vexmoor_Editor/editor/libraries/powerups/PowerupFormInput.h"

namespace vxm {

std::string_view title(PowerupEffectKind kind)
{
    return rawValueList("Restore Energy", "Restore Health", "Upgrade Fragment")[static_cast<std::size_t>(kind)];
}

PowerupFormInput::PowerupFormInput(const MapPowerup& powerup)
    : x(powerup.x), y(powerup.y), effectKind(powerup.effect.kind), pickupSoundEffectID(powerup.pickupSoundEffectID)
{
    if (hasAmount())
        amount = powerup.effect.amount;
}

std::optional<std::string> PowerupFormInput::validationMessage() const
{
    if (hasAmount() && amount < 1)
        return "Restoration amount must be 1 or greater.";
    return std::nullopt;
}

PowerupFormValues PowerupFormInput::values() const
{
    return {x, y, {effectKind, hasAmount() ? amount : 0}, pickupSoundEffectID};
}

}  // namespace vxm
