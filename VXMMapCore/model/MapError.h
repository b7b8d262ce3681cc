#pragma once

#include "Platform/base/Error.h"
#include "VXMMapCore/model/MapCell.h"
#include "VXMMapCore/model/WADAssetPath.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vxm {

/// A failure of a campaign package or its manifest, made by the function named after its kind.
class MapError : public Error {
public:
    enum class Kind {
        missingManifest,
        malformedManifest,
        unreadablePackageFile,
        invalidPackagePath,
        caseCollidingPackagePaths,
        conflictingPackagePaths,
        unsupportedPackageEntry,
        protectedPackageEntry,
        missingPackageEntry,
        packageEntryAlreadyExists,
        missingMapField,
        invalidMapField,
        unsupportedSchemaVersion,
        missingImage,
        unreadableImage,
        invalidPNG,
        duplicateTileID,
        invalidTileField,
        duplicateMobID,
        invalidMobField,
        duplicateMobPersonaID,
        invalidMobPersonaField,
        duplicatePowerupID,
        invalidPowerupField,
        duplicateLevelID,
        invalidLevelField,
        duplicateTriggerID,
        invalidTriggerField,
        triggerCellOutOfBounds,
        triggerCellOnCollidableTile,
        triggerRegionContainsStart,
        triggerRegionContainsExit,
        disconnectedTriggerRegion,
        overlappingTriggerRegions,
        unknownTriggerSpawnMob,
        triggerSpawnOutOfBounds,
        duplicateTriggerSpawn,
        triggerSpawnOnCollidableTile,
        unknownPlacementTile,
        invalidPlacementField,
        invalidEntityField,
        duplicatePlacement,
        invalidStartCell,
        invalidExitCell,
        unknownSpawnMob,
        invalidMobSpawn,
        duplicateMobSpawn,
        mobSpawnOnCollidableTile,
        invalidFlag,
        duplicateFlag,
        flagOnCollidableTile,
        unknownPlacedPowerup,
        invalidPowerupPlacement,
        powerupOnCollidableTile,
        unknownPlacedKeyWall,
        invalidKeyPlacement,
        keyOnCollidableTile,
        multiplePickups,
        missingRequiredLevelMusic,
        missingRequiredKestrixSound,
        missingRequiredPowerupSound,
        missingRequiredExit,
        startCellOnCollidableTile,
        exitCellOnCollidableTile,
        unreachableFlag,
        unreachableUpgradeFragment,
        unreachableTriggerCell,
        unreachableExit,
        capacityExceeded,
        capacityCalculationOverflow,
        invalidPackageRoot,
        missingRequiredDroneMusic,
    };

    using Value = std::variant<std::string, Int>;

    MapError(Kind kind, const std::string& description, std::vector<Value> payload);

    static MapError missingManifest(std::string_view name);
    static MapError malformedManifest(std::string_view name);
    static MapError unreadablePackageFile(std::string_view path);
    static MapError invalidPackagePath(std::string_view path);
    static MapError caseCollidingPackagePaths(std::string_view first, std::string_view second);
    static MapError conflictingPackagePaths(std::string_view first, std::string_view second);
    static MapError unsupportedPackageEntry(std::string_view path);
    static MapError protectedPackageEntry(std::string_view path);
    static MapError missingPackageEntry(std::string_view path);
    static MapError packageEntryAlreadyExists(std::string_view path);
    static MapError missingMapField(std::string_view key);
    static MapError invalidMapField(std::string_view path, std::string_view message);
    static MapError unsupportedSchemaVersion(Int version);
    static MapError missingImage(const WADImagePath& image);
    static MapError unreadableImage(const WADImagePath& image);
    static MapError invalidPNG(const WADImagePath& image);
    static MapError duplicateTileID(std::string_view id);
    static MapError invalidTileField(std::string_view subject, std::string_view field, std::string_view message);
    static MapError duplicateMobID(std::string_view id);
    static MapError invalidMobField(std::string_view subject, std::string_view field, std::string_view message);
    static MapError duplicateMobPersonaID(std::string_view id);
    static MapError invalidMobPersonaField(std::string_view subject, std::string_view field, std::string_view message);
    static MapError duplicatePowerupID(std::string_view id);
    static MapError invalidPowerupField(std::string_view subject, std::string_view field, std::string_view message);
    static MapError duplicateLevelID(std::string_view id);
    static MapError invalidLevelField(std::string_view subject, std::string_view field, std::string_view message);
    static MapError duplicateTriggerID(std::string_view level, std::string_view trigger);
    static MapError invalidTriggerField(std::string_view subject, std::string_view field, std::string_view message);
    static MapError triggerCellOutOfBounds(std::string_view trigger, MapCell cell);
    static MapError triggerCellOnCollidableTile(std::string_view trigger, MapCell cell);
    static MapError triggerRegionContainsStart(std::string_view trigger, MapCell cell);
    static MapError triggerRegionContainsExit(std::string_view trigger, MapCell cell);
    static MapError disconnectedTriggerRegion(std::string_view trigger);
    static MapError overlappingTriggerRegions(std::string_view level, std::string_view first, std::string_view second,
                                              MapCell cell);
    static MapError unknownTriggerSpawnMob(std::string_view trigger, std::string_view mobID, MapCell cell);
    static MapError triggerSpawnOutOfBounds(std::string_view trigger, MapCell cell);
    static MapError duplicateTriggerSpawn(std::string_view trigger, MapCell cell);
    static MapError triggerSpawnOnCollidableTile(std::string_view trigger, MapCell cell);
    static MapError unknownPlacementTile(std::string_view subject, std::string_view tileID);
    static MapError invalidPlacementField(std::string_view subject, std::string_view field, std::string_view message);
    static MapError invalidEntityField(std::string_view subject, std::string_view field, std::string_view message);
    static MapError duplicatePlacement(std::string_view subject);
    static MapError invalidStartCell(std::string_view level, MapCell cell);
    static MapError invalidExitCell(std::string_view level, MapCell cell);
    static MapError unknownSpawnMob(std::string_view level, std::string_view mobID, MapCell cell);
    static MapError invalidMobSpawn(std::string_view level, MapCell cell);
    static MapError duplicateMobSpawn(std::string_view level, MapCell cell);
    static MapError mobSpawnOnCollidableTile(std::string_view level, MapCell cell);
    static MapError invalidFlag(std::string_view level, MapCell cell);
    static MapError duplicateFlag(std::string_view level, MapCell cell);
    static MapError flagOnCollidableTile(std::string_view level, MapCell cell);
    static MapError unknownPlacedPowerup(std::string_view level, std::string_view powerupID, MapCell cell);
    static MapError invalidPowerupPlacement(std::string_view level, std::string_view powerupID, MapCell cell);
    static MapError powerupOnCollidableTile(std::string_view level, std::string_view powerupID, MapCell cell);
    static MapError unknownPlacedKeyWall(std::string_view level, std::string_view keyWallID, MapCell cell);
    static MapError invalidKeyPlacement(std::string_view level, std::string_view keyWallID, MapCell cell);
    static MapError keyOnCollidableTile(std::string_view level, std::string_view keyWallID, MapCell cell);
    static MapError multiplePickups(std::string_view level, MapCell cell);
    static MapError missingRequiredLevelMusic(std::string_view level, std::string_view role);
    static MapError missingRequiredKestrixSound(std::string_view role);
    static MapError missingRequiredPowerupSound(std::string_view powerup);
    static MapError missingRequiredExit(std::string_view level);
    static MapError startCellOnCollidableTile(std::string_view level, MapCell cell);
    static MapError exitCellOnCollidableTile(std::string_view level, MapCell cell);
    static MapError unreachableFlag(std::string_view level, MapCell cell);
    static MapError unreachableUpgradeFragment(std::string_view level, MapCell cell);
    static MapError unreachableTriggerCell(std::string_view level, std::string_view trigger, MapCell cell);
    static MapError unreachableExit(std::string_view level, MapCell cell);
    static MapError capacityExceeded(std::string_view capacity, Int limit, Int value, std::string_view subject);
    static MapError capacityCalculationOverflow(std::string_view capacity, std::string_view subject);
    static MapError invalidPackageRoot();
    static MapError missingRequiredDroneMusic();

    Kind kind() const { return kind_; }
    /// The arguments the error was made from, in order; a cell counts as two integers, a path as its text.
    const std::vector<Value>& payload() const { return payload_; }

    bool operator==(const MapError& other) const;

private:
    Kind kind_;
    std::vector<Value> payload_;
};

}  // namespace vxm
