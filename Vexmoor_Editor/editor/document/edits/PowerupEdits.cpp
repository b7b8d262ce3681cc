#include "Vexmoor_Editor/editor/document/edits/PowerupEdits.h"

#include "Vexmoor_Editor/editor/document/edits/DefinitionList.h"

namespace vxm::edits {
namespace {

MapPowerup makePowerup(Identifier id, const WADImagePath& imagePath, std::string_view displayName,
                       const PowerupFormValues& values)
{
    // A fragment's amount is not saved, so one that stayed here would differ from the campaign on disk.
    const MapPowerupEffect effect =
        values.effect.isUpgradeFragment() ? MapPowerupEffect::upgradeFragment() : values.effect;
    return {id, text::trimmed(displayName), imagePath, values.x, values.y, effect, values.pickupSoundEffectID};
}

}  // namespace

Identifier addPowerup(VexmoorMapDocument& document, const WADImagePath& imagePath, std::string_view displayName,
                      const PowerupFormValues& values)
{
    return powerupList.append(document, makePowerup(newDefinitionID(), imagePath, displayName, values));
}

void updatePowerup(VexmoorMapDocument& document, Identifier id, const WADImagePath& imagePath,
                   std::string_view displayName, const PowerupFormValues& values)
{
    powerupList.replace(document, makePowerup(id, imagePath, displayName, values));
}

Identifier duplicatePowerup(VexmoorMapDocument& document, Identifier id)
{
    return powerupList.duplicate(document, id);
}

void removePowerup(VexmoorMapDocument& document, Identifier id)
{
    powerupList.removeUnlessPlaced(document, id, DefinitionFamily::powerup);
}

}  // namespace vxm::edits
