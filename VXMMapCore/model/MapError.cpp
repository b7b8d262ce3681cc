#include "VXMMapCore/model/MapError.h"

#include "Platform/base/Text.h"
#include "VXMMapCore/model/VXMMap.h"

#include <fmt/format.h>

#include <algorithm>

namespace vxm {
namespace {

MapError::Value toValue(std::string_view text)
{
    return std::string(text);
}

MapError::Value toValue(Int number)
{
    return number;
}

template <class... Values>
MapError make(MapError::Kind kind, fmt::format_string<const Values&...> description, const Values&... values)
{
    return {kind, fmt::format(description, values...), {toValue(values)...}};
}

bool areEqual(const MapError::Value& first, const MapError::Value& second)
{
    const auto* firstText = std::get_if<std::string>(&first);
    const auto* secondText = std::get_if<std::string>(&second);
    return firstText && secondText ? text::equal(*firstText, *secondText) : first == second;
}

}  // namespace

MapError::MapError(Kind kind, const std::string& description, std::vector<Value> payload)
    : Error(description), kind_(kind), payload_(std::move(payload))
{
}

bool MapError::operator==(const MapError& other) const
{
    return kind_ == other.kind_ && std::ranges::equal(payload_, other.payload_, areEqual);
}

MapError MapError::missingManifest(std::string_view name)
{
    return make(Kind::missingManifest, "The WAD package is missing manifest {}.", name);
}

MapError MapError::malformedManifest(std::string_view name)
{
    return make(Kind::malformedManifest, "The WAD package manifest is malformed: {}.", name);
}

MapError MapError::unreadablePackageFile(std::string_view path)
{
    return make(Kind::unreadablePackageFile, "The WAD package file could not be read: {}.", path);
}

MapError MapError::invalidPackagePath(std::string_view path)
{
    return make(Kind::invalidPackagePath, "The WAD package path is unsafe: {}.", path);
}

MapError MapError::caseCollidingPackagePaths(std::string_view first, std::string_view second)
{
    return make(Kind::caseCollidingPackagePaths, "The WAD package paths differ only by case: {} and {}.", first,
                second);
}

MapError MapError::conflictingPackagePaths(std::string_view first, std::string_view second)
{
    return make(Kind::conflictingPackagePaths, "The WAD package paths conflict as a file and directory: {} and {}.",
                first, second);
}

MapError MapError::unsupportedPackageEntry(std::string_view path)
{
    return make(Kind::unsupportedPackageEntry, "The WAD package entry must be a regular file or directory: {}.", path);
}

MapError MapError::protectedPackageEntry(std::string_view path)
{
    return make(Kind::protectedPackageEntry, "The WAD package entry is protected and cannot be changed: {}.", path);
}

MapError MapError::missingPackageEntry(std::string_view path)
{
    return make(Kind::missingPackageEntry, "The WAD package does not contain a file at: {}.", path);
}

MapError MapError::packageEntryAlreadyExists(std::string_view path)
{
    return make(Kind::packageEntryAlreadyExists, "The WAD package already contains an entry at: {}.", path);
}

MapError MapError::missingMapField(std::string_view key)
{
    return make(Kind::missingMapField, "map.json is missing the {} key.", key);
}

MapError MapError::invalidMapField(std::string_view path, std::string_view message)
{
    return make(Kind::invalidMapField, "Invalid map field {}: {}", path, message);
}

MapError MapError::unsupportedSchemaVersion(Int version)
{
    return {Kind::unsupportedSchemaVersion,
            fmt::format("Unsupported map schema version {}. This build requires schema version {}.", version,
                        VXMMap::supportedSchemaVersion),
            {version}};
}

MapError MapError::missingImage(const WADImagePath& image)
{
    return make(Kind::missingImage, "The WAD is missing image {}.", image.rawValue());
}

MapError MapError::unreadableImage(const WADImagePath& image)
{
    return make(Kind::unreadableImage, "The image could not be read: {}.", image.rawValue());
}

MapError MapError::invalidPNG(const WADImagePath& image)
{
    return make(Kind::invalidPNG, "The image is not a valid PNG: {}.", image.rawValue());
}

MapError MapError::duplicateTileID(std::string_view id)
{
    return make(Kind::duplicateTileID, "Duplicate tile ID: {}.", id);
}

MapError MapError::invalidTileField(std::string_view subject, std::string_view field, std::string_view message)
{
    return make(Kind::invalidTileField, "Invalid tile field {1} for {0}: {2}", subject, field, message);
}

MapError MapError::duplicateMobID(std::string_view id)
{
    return make(Kind::duplicateMobID, "Duplicate mob ID: {}.", id);
}

MapError MapError::invalidMobField(std::string_view subject, std::string_view field, std::string_view message)
{
    return make(Kind::invalidMobField, "Invalid mob field {1} for mob {0}: {2}", subject, field, message);
}

MapError MapError::duplicateMobPersonaID(std::string_view id)
{
    return make(Kind::duplicateMobPersonaID, "Duplicate mob persona ID: {}.", id);
}

MapError MapError::invalidMobPersonaField(std::string_view subject, std::string_view field, std::string_view message)
{
    return make(Kind::invalidMobPersonaField, "Invalid mob persona field {1} for persona {0}: {2}", subject, field,
                message);
}

MapError MapError::duplicatePowerupID(std::string_view id)
{
    return make(Kind::duplicatePowerupID, "Duplicate powerup ID: {}.", id);
}

MapError MapError::invalidPowerupField(std::string_view subject, std::string_view field, std::string_view message)
{
    return make(Kind::invalidPowerupField, "Invalid powerup field {1} for powerup {0}: {2}", subject, field, message);
}

MapError MapError::duplicateLevelID(std::string_view id)
{
    return make(Kind::duplicateLevelID, "Duplicate level ID: {}.", id);
}

MapError MapError::invalidLevelField(std::string_view subject, std::string_view field, std::string_view message)
{
    return make(Kind::invalidLevelField, "Invalid level field {1} for {0}: {2}", subject, field, message);
}

MapError MapError::duplicateTriggerID(std::string_view level, std::string_view trigger)
{
    return make(Kind::duplicateTriggerID, "Duplicate trigger ID {1} in {0}.", level, trigger);
}

MapError MapError::invalidTriggerField(std::string_view subject, std::string_view field, std::string_view message)
{
    return make(Kind::invalidTriggerField, "Invalid trigger field {1} for {0}: {2}", subject, field, message);
}

MapError MapError::triggerCellOutOfBounds(std::string_view trigger, MapCell cell)
{
    return make(Kind::triggerCellOutOfBounds, "The trigger cell at {1},{2} for {0} is outside the level bounds.",
                trigger, cell.x, cell.y);
}

MapError MapError::triggerCellOnCollidableTile(std::string_view trigger, MapCell cell)
{
    return make(Kind::triggerCellOnCollidableTile,
                "The trigger cell at {1},{2} for {0} is on a permanently collidable tile.", trigger, cell.x, cell.y);
}

MapError MapError::triggerRegionContainsStart(std::string_view trigger, MapCell cell)
{
    return make(Kind::triggerRegionContainsStart, "The trigger region for {} contains the starting tile at {},{}.",
                trigger, cell.x, cell.y);
}

MapError MapError::triggerRegionContainsExit(std::string_view trigger, MapCell cell)
{
    return make(Kind::triggerRegionContainsExit, "The trigger region for {} contains the exit tile at {},{}.", trigger,
                cell.x, cell.y);
}

MapError MapError::disconnectedTriggerRegion(std::string_view trigger)
{
    return make(Kind::disconnectedTriggerRegion, "The trigger region for {} must be orthogonally contiguous.", trigger);
}

MapError MapError::overlappingTriggerRegions(std::string_view level, std::string_view first, std::string_view second,
                                             MapCell cell)
{
    return make(Kind::overlappingTriggerRegions, "Triggers {1} and {2} overlap at {3},{4} in {0}.", level, first,
                second, cell.x, cell.y);
}

MapError MapError::unknownTriggerSpawnMob(std::string_view trigger, std::string_view mobID, MapCell cell)
{
    return make(Kind::unknownTriggerSpawnMob, "Unknown mob ID {1} for trigger spawn at {2},{3} in {0}.", trigger, mobID,
                cell.x, cell.y);
}

MapError MapError::triggerSpawnOutOfBounds(std::string_view trigger, MapCell cell)
{
    return make(Kind::triggerSpawnOutOfBounds, "The trigger spawn at {1},{2} for {0} is outside the level bounds.",
                trigger, cell.x, cell.y);
}

MapError MapError::duplicateTriggerSpawn(std::string_view trigger, MapCell cell)
{
    return make(Kind::duplicateTriggerSpawn, "Duplicate trigger spawn at {1},{2} for {0}.", trigger, cell.x, cell.y);
}

MapError MapError::triggerSpawnOnCollidableTile(std::string_view trigger, MapCell cell)
{
    return make(Kind::triggerSpawnOnCollidableTile, "The trigger spawn at {1},{2} for {0} is on a collidable tile.",
                trigger, cell.x, cell.y);
}

MapError MapError::unknownPlacementTile(std::string_view subject, std::string_view tileID)
{
    return make(Kind::unknownPlacementTile, "Unknown tile ID {1} for {0}.", subject, tileID);
}

MapError MapError::invalidPlacementField(std::string_view subject, std::string_view field, std::string_view message)
{
    return make(Kind::invalidPlacementField, "Invalid placement field {1} for {0}: {2}", subject, field, message);
}

MapError MapError::invalidEntityField(std::string_view subject, std::string_view field, std::string_view message)
{
    return make(Kind::invalidEntityField, "Invalid entity field {1} for {0}: {2}", subject, field, message);
}

MapError MapError::duplicatePlacement(std::string_view subject)
{
    return make(Kind::duplicatePlacement, "Duplicate map placement for {}.", subject);
}

MapError MapError::invalidStartCell(std::string_view level, MapCell cell)
{
    return make(Kind::invalidStartCell, "The starting tile at {1},{2} in {0} is outside the level bounds.", level,
                cell.x, cell.y);
}

MapError MapError::invalidExitCell(std::string_view level, MapCell cell)
{
    return make(Kind::invalidExitCell, "The exit tile at {1},{2} in {0} is outside the level bounds.", level, cell.x,
                cell.y);
}

MapError MapError::unknownSpawnMob(std::string_view level, std::string_view mobID, MapCell cell)
{
    return make(Kind::unknownSpawnMob, "Unknown mob ID {1} for spawn at {2},{3} in {0}.", level, mobID, cell.x, cell.y);
}

MapError MapError::invalidMobSpawn(std::string_view level, MapCell cell)
{
    return make(Kind::invalidMobSpawn, "The mob spawn at {1},{2} in {0} is outside the level bounds.", level, cell.x,
                cell.y);
}

MapError MapError::duplicateMobSpawn(std::string_view level, MapCell cell)
{
    return make(Kind::duplicateMobSpawn, "Duplicate mob spawn at {1},{2} in {0}.", level, cell.x, cell.y);
}

MapError MapError::mobSpawnOnCollidableTile(std::string_view level, MapCell cell)
{
    return make(Kind::mobSpawnOnCollidableTile, "The mob spawn at {1},{2} in {0} is on a collidable tile.", level,
                cell.x, cell.y);
}

MapError MapError::invalidFlag(std::string_view level, MapCell cell)
{
    return make(Kind::invalidFlag, "The flag at {1},{2} in {0} is outside the level bounds.", level, cell.x, cell.y);
}

MapError MapError::duplicateFlag(std::string_view level, MapCell cell)
{
    return make(Kind::duplicateFlag, "Duplicate flag at {1},{2} in {0}.", level, cell.x, cell.y);
}

MapError MapError::flagOnCollidableTile(std::string_view level, MapCell cell)
{
    return make(Kind::flagOnCollidableTile, "The flag at {1},{2} in {0} is on a collidable tile.", level, cell.x,
                cell.y);
}

MapError MapError::unknownPlacedPowerup(std::string_view level, std::string_view powerupID, MapCell cell)
{
    return make(Kind::unknownPlacedPowerup, "Unknown powerup ID {1} for placement at {2},{3} in {0}.", level, powerupID,
                cell.x, cell.y);
}

MapError MapError::invalidPowerupPlacement(std::string_view level, std::string_view powerupID, MapCell cell)
{
    return make(Kind::invalidPowerupPlacement, "The powerup {1} at {2},{3} in {0} is outside the level bounds.", level,
                powerupID, cell.x, cell.y);
}

MapError MapError::powerupOnCollidableTile(std::string_view level, std::string_view powerupID, MapCell cell)
{
    return make(Kind::powerupOnCollidableTile, "The powerup {1} at {2},{3} in {0} is on a collidable tile.", level,
                powerupID, cell.x, cell.y);
}

MapError MapError::unknownPlacedKeyWall(std::string_view level, std::string_view keyWallID, MapCell cell)
{
    return make(Kind::unknownPlacedKeyWall, "Unknown key-wall ID {1} for key at {2},{3} in {0}.", level, keyWallID,
                cell.x, cell.y);
}

MapError MapError::invalidKeyPlacement(std::string_view level, std::string_view keyWallID, MapCell cell)
{
    return make(Kind::invalidKeyPlacement, "The key for {1} at {2},{3} in {0} is outside the level bounds.", level,
                keyWallID, cell.x, cell.y);
}

MapError MapError::keyOnCollidableTile(std::string_view level, std::string_view keyWallID, MapCell cell)
{
    return make(Kind::keyOnCollidableTile, "The key for {1} at {2},{3} in {0} is on a collidable tile.", level,
                keyWallID, cell.x, cell.y);
}

MapError MapError::multiplePickups(std::string_view level, MapCell cell)
{
    return make(Kind::multiplePickups, "Multiple pickups occupy {1},{2} in {0}.", level, cell.x, cell.y);
}

MapError MapError::missingRequiredLevelMusic(std::string_view level, std::string_view role)
{
    return make(Kind::missingRequiredLevelMusic,
                "{} {} music is not configured. Select a track in Level before starting.", level, role);
}

MapError MapError::missingRequiredKestrixSound(std::string_view role)
{
    return make(Kind::missingRequiredKestrixSound,
                "Kestrix {} sound is not configured. Select an SFX asset in Game before starting.", role);
}

MapError MapError::missingRequiredPowerupSound(std::string_view powerup)
{
    return make(Kind::missingRequiredPowerupSound,
                "{} pickup sound is not configured. Select an SFX asset in Powerups before starting.", powerup);
}

MapError MapError::missingRequiredExit(std::string_view level)
{
    return make(Kind::missingRequiredExit, "{} has no exit cell and is not ready for gameplay.", level);
}

MapError MapError::startCellOnCollidableTile(std::string_view level, MapCell cell)
{
    return make(Kind::startCellOnCollidableTile, "The starting tile at {1},{2} in {0} is blocked by a collidable tile.",
                level, cell.x, cell.y);
}

MapError MapError::exitCellOnCollidableTile(std::string_view level, MapCell cell)
{
    return make(Kind::exitCellOnCollidableTile, "The exit tile at {1},{2} in {0} is blocked by a collidable tile.",
                level, cell.x, cell.y);
}

MapError MapError::unreachableFlag(std::string_view level, MapCell cell)
{
    return make(Kind::unreachableFlag, "The flag at {1},{2} in {0} cannot be reached from the starting tile.", level,
                cell.x, cell.y);
}

MapError MapError::unreachableUpgradeFragment(std::string_view level, MapCell cell)
{
    return make(Kind::unreachableUpgradeFragment,
                "The upgrade fragment at {1},{2} in {0} cannot be reached from the starting tile.", level, cell.x,
                cell.y);
}

MapError MapError::unreachableTriggerCell(std::string_view level, std::string_view trigger, MapCell cell)
{
    return make(Kind::unreachableTriggerCell,
                "The trigger cell at {2},{3} for trigger {1} in {0} cannot be reached from the starting tile.", level,
                trigger, cell.x, cell.y);
}

MapError MapError::unreachableExit(std::string_view level, MapCell cell)
{
    return make(Kind::unreachableExit, "The exit tile at {1},{2} in {0} cannot be reached from the starting tile.",
                level, cell.x, cell.y);
}

MapError MapError::capacityExceeded(std::string_view capacity, Int limit, Int value, std::string_view subject)
{
    return make(Kind::capacityExceeded, "Gameplay capacity '{0}' is {2} for {3}; the supported limit is {1}.", capacity,
                limit, value, subject);
}

MapError MapError::capacityCalculationOverflow(std::string_view capacity, std::string_view subject)
{
    return make(Kind::capacityCalculationOverflow, "Gameplay capacity '{}' cannot be represented for {}.", capacity,
                subject);
}

MapError MapError::invalidPackageRoot()
{
    return make(Kind::invalidPackageRoot, "The WAD package root is not a directory.");
}

MapError MapError::missingRequiredDroneMusic()
{
    return make(Kind::missingRequiredDroneMusic,
                "Drone music is not configured. Select a Drone track in Game before starting.");
}

}  // namespace vxm
