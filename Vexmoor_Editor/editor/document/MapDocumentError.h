#pragma once

#include "Platform/base/Error.h"
#include "Platform/base/Identifier.h"
#include "Platform/base/Uuid.h"
#include "VXMMapCore/model/MapCell.h"

namespace vxm {

/// An edit that the document refuses, made by the function named after its reason. Level numbers count from 1.
class MapDocumentError : public Error {
public:
    static MapDocumentError invalidWADAssetFilename(std::string_view fileName, std::string_view extension);
    static MapDocumentError invalidWADAssetRenameFilename(std::string_view name, std::string_view extension);
    static MapDocumentError emptyWADAsset(std::string_view fileName);
    static MapDocumentError duplicateWADAssetImport(std::string_view firstPath, std::string_view secondPath);
    static MapDocumentError unknownWADAsset(std::string_view path);
    static MapDocumentError unmanagedWADAsset(std::string_view path);
    static MapDocumentError reservedWADRuntimeAsset(std::string_view path);
    static MapDocumentError wadAssetInUse(std::string_view path, std::size_t referenceCount);
    static MapDocumentError unknownTile(Identifier id);
    static MapDocumentError tileInUse(Identifier id, std::size_t levelNumber, MapCell cell);
    static MapDocumentError unknownPersona(Identifier id);
    static MapDocumentError personaInUse(Identifier id, std::string_view mobName);
    static MapDocumentError unknownMob(Identifier id);
    static MapDocumentError mobInUse(Identifier id, std::size_t levelNumber, MapCell cell);
    static MapDocumentError mobInUseByTrigger(Identifier id, std::size_t levelNumber, const Uuid& triggerID,
                                              MapCell cell);
    static MapDocumentError unknownPowerup(Identifier id);
    static MapDocumentError unknownSoundEffect(Identifier id);
    static MapDocumentError soundEffectInUse(std::string_view displayName, std::size_t useCount);
    static MapDocumentError powerupInUse(Identifier id, std::size_t levelNumber, MapCell cell);
    static MapDocumentError unknownLevel(const Uuid& id);
    static MapDocumentError unknownTrigger(const Uuid& id);
    static MapDocumentError triggerAlreadyExists(const Uuid& id);
    static MapDocumentError invalidTileReplacement();
    static MapDocumentError triggerIdentityChanged();
    static MapDocumentError staleTriggerEdit();
    static MapDocumentError mapChangedDuringTriggerDraft();
    static MapDocumentError cannotRemoveLastLevel();
    static MapDocumentError emptyTileBatch();

    /// The text holds both the reason and all its details.
    bool operator==(const MapDocumentError& other) const { return std::string_view(what()) == other.what(); }

private:
    using Error::Error;
};

}  // namespace vxm
