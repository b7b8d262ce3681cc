#include "Vexmoor_Editor/editor/document/edits/MobEdits.h"

#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/document/edits/DefinitionList.h"

namespace vxm::edits {
namespace {

MapMob makeMob(Identifier id, const WADImagePath& imagePath, std::string_view displayName, const MobFormValues& values)
{
    return {.id = id,
            .displayName = text::trimmed(displayName),
            .imagePath = imagePath,
            .x = values.x,
            .y = values.y,
            .personaID = values.personaID,
            .aiModifiers = values.aiModifiers,
            .configuration = values.configuration,
            .soundEffects = values.soundEffects};
}

}  // namespace

Identifier addMob(VexmoorMapDocument& document, const WADImagePath& imagePath, std::string_view displayName,
                  const MobFormValues& values)
{
    return mobList.append(document, makeMob(newDefinitionID(), imagePath, displayName, values));
}

void updateMob(VexmoorMapDocument& document, Identifier id, const WADImagePath& imagePath, std::string_view displayName,
               const MobFormValues& values)
{
    mobList.replace(document, makeMob(id, imagePath, displayName, values));
}

Identifier duplicateMob(VexmoorMapDocument& document, Identifier id)
{
    return mobList.duplicate(document, id);
}

void removeMob(VexmoorMapDocument& document, Identifier id)
{
    mobList.removeUnlessPlaced(document, id, DefinitionFamily::mob);
}

Identifier addPersona(VexmoorMapDocument& document, std::string_view displayName,
                      const MapMobPersonaConfiguration& configuration)
{
    return personaList.append(document, {newDefinitionID(), text::trimmed(displayName), configuration});
}

void updatePersona(VexmoorMapDocument& document, Identifier id, std::string_view displayName,
                   const MapMobPersonaConfiguration& configuration)
{
    personaList.replace(document, {id, text::trimmed(displayName), configuration});
}

Identifier duplicatePersona(VexmoorMapDocument& document, Identifier id)
{
    return personaList.duplicate(document, id);
}

void removePersona(VexmoorMapDocument& document, Identifier id)
{
    personaList.remove(document, id, [&](const VXMMap& map, const MapMobPersona&) {
        if (const MapMob* user = findFirst(map.mobs, [&](const MapMob& mob) { return mob.personaID == id; }))
            throw MapDocumentError::personaInUse(id, user->displayName);
    });
}

}  // namespace vxm::edits
