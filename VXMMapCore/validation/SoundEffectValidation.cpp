#include "Platform/base/Text.h"
#include "VXMMapCore/model/MapError.h"
#include "VXMMapCore/validation/DefinitionValidation.h"

namespace vxm {

IdentifierSet validateSoundEffects(const VXMMap& map)
{
    IdentifierSet ids;
    std::unordered_set<std::string> foldedNames;
    for (std::size_t index = 0; index < map.soundEffects.size(); ++index) {
        const MapSoundEffect& effect = map.soundEffects[index];
        const auto error = [&](std::string_view field, std::string_view message) {
            return MapError::invalidMapField(fmt::format("soundEffects[{}].{}", index, field), message);
        };
        if (text::isBlank(effect.id.str()))
            throw error("id", "ID must not be empty.");
        if (!ids.insert(effect.id).second)
            throw error("id", fmt::format("Duplicate sound-effect ID '{}'.", effect.id));
        if (effect.displayName.empty() || effect.displayName != text::trimmed(effect.displayName))
            throw error("displayName", "Display name must be nonempty and trimmed.");
        if (!foldedNames.insert(text::folded(effect.displayName)).second)
            throw error("displayName", "Sound-effect names must be unique ignoring case.");
    }
    return ids;
}

void validateSoundEffectReferences(const VXMMap& map, const IdentifierSet& soundEffectIDs)
{
    const auto check = [&](const std::optional<Identifier>& id, std::string_view pathFormat, const auto&... values) {
        if (id && !soundEffectIDs.contains(*id)) {
            throw MapError::invalidMapField(fmt::format(fmt::runtime(pathFormat), values...),
                                            fmt::format("Unknown sound-effect definition ID '{}'.", *id));
        }
    };

    for (const auto role : allCases<GameInterfaceSoundRole>())
        check(map.gameAudio[role], "gameAudio.interface.{}", rawValue(role));
    for (const auto role : allCases<KestrixSoundRole>())
        check(map.kestrix.soundEffects[role], "kestrix.soundEffects.{}", rawValue(role));
    for (std::size_t index = 0; index < map.mobs.size(); ++index) {
        for (const auto role : allCases<MobSoundRole>())
            check(map.mobs[index].soundEffects[role], "mobs[{}].soundEffects.{}", index, rawValue(role));
    }
    for (std::size_t index = 0; index < map.powerups.size(); ++index)
        check(map.powerups[index].pickupSoundEffectID, "powerups[{}].pickupSoundEffectID", index);
}

}  // namespace vxm
