#include "Vexmoor_Editor/editor/document/MapDocumentError.h"

namespace vxm {

MapDocumentError MapDocumentError::invalidWADAssetFilename(std::string_view fileName, std::string_view extension)
{
    return MapDocumentError(
        fmt::format("WAD asset {} must use the lowercase .{} filename extension.", fileName, extension));
}

MapDocumentError MapDocumentError::invalidWADAssetRenameFilename(std::string_view name, std::string_view extension)
{
    return MapDocumentError(
        fmt::format("WAD asset rename target {} must be a single nonempty filename with the lowercase .{} extension.",
                    name, extension));
}

MapDocumentError MapDocumentError::emptyWADAsset(std::string_view fileName)
{
    return MapDocumentError(fmt::format("WAD asset {} is empty.", fileName));
}

MapDocumentError MapDocumentError::duplicateWADAssetImport(std::string_view firstPath, std::string_view secondPath)
{
    return MapDocumentError(
        fmt::format("The import contains colliding WAD asset paths: {} and {}.", firstPath, secondPath));
}

MapDocumentError MapDocumentError::unknownWADAsset(std::string_view path)
{
    return MapDocumentError(fmt::format("The WAD does not contain {}.", path));
}

MapDocumentError MapDocumentError::unmanagedWADAsset(std::string_view path)
{
    return MapDocumentError(
        fmt::format("WAD entry {} is outside the managed images, music, and sfx directories.", path));
}

MapDocumentError MapDocumentError::reservedWADRuntimeAsset(std::string_view path)
{
    return MapDocumentError(fmt::format(
        "WAD asset path {} is reserved by the runtime and cannot be used as a rename source or destination.", path));
}

MapDocumentError MapDocumentError::wadAssetInUse(std::string_view path, std::size_t referenceCount)
{
    return MapDocumentError(fmt::format("WAD asset {} cannot be removed because it has {} {}.", path, referenceCount,
                                        referenceCount == 1 ? "reference" : "references"));
}

MapDocumentError MapDocumentError::unknownTile(Identifier id)
{
    return MapDocumentError(fmt::format("Unknown tile ID: {}.", id));
}

MapDocumentError MapDocumentError::tileInUse(Identifier id, std::size_t levelNumber, MapCell cell)
{
    return MapDocumentError(fmt::format("Tile {} is placed in Level {} at {},{}.", id, levelNumber, cell.x, cell.y));
}

MapDocumentError MapDocumentError::unknownPersona(Identifier id)
{
    return MapDocumentError(fmt::format("Unknown persona ID: {}.", id));
}

MapDocumentError MapDocumentError::personaInUse(Identifier id, std::string_view mobName)
{
    return MapDocumentError(fmt::format("Persona {} cannot be removed because it is used by {}.", id, mobName));
}

MapDocumentError MapDocumentError::unknownMob(Identifier id)
{
    return MapDocumentError(fmt::format("Unknown mob ID: {}.", id));
}

MapDocumentError MapDocumentError::mobInUse(Identifier id, std::size_t levelNumber, MapCell cell)
{
    return MapDocumentError(fmt::format("Mob {} is spawned in Level {} at {},{}.", id, levelNumber, cell.x, cell.y));
}

MapDocumentError MapDocumentError::mobInUseByTrigger(Identifier id, std::size_t levelNumber, const Uuid& triggerID,
                                                     MapCell cell)
{
    return MapDocumentError(fmt::format("Mob {} is spawned by trigger {} in Level {} at {},{}.", id, triggerID,
                                        levelNumber, cell.x, cell.y));
}

MapDocumentError MapDocumentError::unknownPowerup(Identifier id)
{
    return MapDocumentError(fmt::format("Unknown powerup ID: {}.", id));
}

MapDocumentError MapDocumentError::unknownSoundEffect(Identifier id)
{
    return MapDocumentError(fmt::format("Unknown sound-effect definition ID: {}.", id));
}

MapDocumentError MapDocumentError::soundEffectInUse(std::string_view displayName, std::size_t useCount)
{
    return MapDocumentError(fmt::format("Sound effect {} cannot be removed because it has {} {}.", displayName,
                                        useCount, useCount == 1 ? "use" : "uses"));
}

MapDocumentError MapDocumentError::powerupInUse(Identifier id, std::size_t levelNumber, MapCell cell)
{
    return MapDocumentError(fmt::format("Powerup {} is placed in Level {} at {},{}.", id, levelNumber, cell.x, cell.y));
}

MapDocumentError MapDocumentError::unknownLevel(const Uuid& id)
{
    return MapDocumentError(fmt::format("Unknown level ID: {}.", id));
}

MapDocumentError MapDocumentError::unknownTrigger(const Uuid& id)
{
    return MapDocumentError(fmt::format("Unknown trigger ID: {}.", id));
}

MapDocumentError MapDocumentError::triggerAlreadyExists(const Uuid& id)
{
    return MapDocumentError(fmt::format("Trigger {} already exists.", id));
}

MapDocumentError MapDocumentError::invalidTileReplacement()
{
    return MapDocumentError(
        "A key-wall definition with placed keys can only be replaced by another key-wall definition.");
}

MapDocumentError MapDocumentError::triggerIdentityChanged()
{
    return MapDocumentError("A trigger replacement must preserve the trigger ID.");
}

MapDocumentError MapDocumentError::staleTriggerEdit()
{
    return MapDocumentError("The trigger changed before this edit could be applied. Try the edit again.");
}

MapDocumentError MapDocumentError::mapChangedDuringTriggerDraft()
{
    return MapDocumentError("The map changed after this trigger draft began. Cancel it and create a new draft.");
}

MapDocumentError MapDocumentError::cannotRemoveLastLevel()
{
    return MapDocumentError("A map must contain at least one level.");
}

MapDocumentError MapDocumentError::emptyTileBatch()
{
    return MapDocumentError("Select at least one 16x16 atlas cell.");
}

}  // namespace vxm
