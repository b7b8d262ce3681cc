#include "VXMMapCore/validation/MapValidation.h"

#include "VXMMapCore/geometry/MapKeyWallAtlas.h"
#include "VXMMapCore/model/MapError.h"
#include "VXMMapCore/package/WADFlagAtlas.h"
#include "VXMMapCore/validation/DefinitionValidation.h"
#include "VXMMapCore/validation/LevelMemo.h"
#include "VXMMapCore/validation/LevelValidation.h"

#include <variant>

namespace vxm {

namespace {

void validateHUD(const GameplayHUDConfiguration& hud)
{
    hud.key.validate("gameplay.hud.key", {0, MapKeyWallAtlas::hudSpriteCount});
    hud.flagMissing.validate("gameplay.hud.flagMissing", {0, WADFlagAtlas::spriteCount});
    hud.flagCollected.validate("gameplay.hud.flagCollected", {0, WADFlagAtlas::spriteCount});
}

void validateLevels(const VXMMap& map, LevelNumbering numbering)
{
    if (map.levels.empty())
        throw MapError::invalidMapField("levels", "A map must contain at least one level.");

    static LevelMemo<std::monostate> passedLevels;
    const DefinitionIndex definitions(map);
    std::unordered_set<Uuid> levelIDs;
    for (std::size_t index = 0; index < map.levels.size(); ++index) {
        const MapLevel& level = map.levels[index];
        if (!levelIDs.insert(level.id).second)
            throw MapError::duplicateLevelID(level.id.str());
        passedLevels.get(map, index, [&] {
            validateLevel(level, numbering.documentIndex(index), definitions);
            return std::monostate{};
        });
    }
}

}  // namespace

ResolvedMapImages validateForGameplay(const VXMMap& map, const MapImageSource& images, LevelNumbering numbering)
{
    if (map.schemaVersion != VXMMap::supportedSchemaVersion)
        throw MapError::unsupportedSchemaVersion(map.schemaVersion);
    validateHUD(map.gameplay.hud);
    map.kestrix.validate();
    validateSoundEffectReferences(map, validateSoundEffects(map));

    ResolvedMapImages resolved = resolveMapImages(referencedImagePaths(map), images);
    const MapImageDimensionTable dimensions = dimensionTable(resolved);
    validateTiles(map, dimensions);
    validateMobs(map, dimensions, validatePersonas(map));
    validatePowerups(map, dimensions);
    validateLevels(map, numbering);
    return resolved;
}

}  // namespace vxm
