#include "VXMMapCore/validation/CapacityValidation.h"

#include "Platform/base/Utility.h"
#include "VXMMapCore/model/MapError.h"
#include "VXMMapCore/validation/GameplayCapacityProfile.h"
#include "VXMMapCore/validation/LevelFaults.h"

namespace vxm {

namespace {

using namespace GameplayCapacityProfile;

constexpr std::string_view campaignScope = "campaign";

/// An absent value is one that could not be represented.
void checkLimit(std::string_view resource, std::optional<Int> value, Int limit, std::string_view scope)
{
    if (!value)
        throw MapError::capacityCalculationOverflow(resource, scope);
    if (*value > limit)
        throw MapError::capacityExceeded(resource, limit, *value, scope);
}

void checkImages(const std::set<WADImagePath>& paths, const MapImageDimensionTable& imageDimensions)
{
    std::optional<Int> decodedBytes = 0;
    for (const WADImagePath& path : paths) {
        const MapImageDimensions* image = lookup(imageDimensions, path);
        if (!image)
            throw MapError::missingImage(path);
        if (image->width < 1 || image->height < 1)
            throw MapError::invalidPNG(path);
        checkLimit("image width", image->width, maximumImageDimension, path.rawValue());
        checkLimit("image height", image->height, maximumImageDimension, path.rawValue());
        decodedBytes = decodedBytes.and_then([&](Int total) { return addingDecodedBytes(total, *image); });
    }
    checkLimit("decoded image bytes", decodedBytes, maximumDecodedImageBytes, campaignScope);
}

void checkLevelSize(const MapLevel& level, std::string_view label, const MapImageDimensionTable& imageDimensions)
{
    validateLevelArea(level, label);
    checkLimit("placed items", placedItemCount(level), maximumPlacedItemCount, label);
    if (const auto* floor = level.floorImagePath ? lookup(imageDimensions, *level.floorImagePath) : nullptr) {
        const auto sprites =
            floorExtent(level).and_then([&](MapImageDimensions extent) { return floorSpriteCount(extent, *floor); });
        checkLimit("floor sprites", sprites, maximumFloorSpriteCount, label);
    }
}

MapError unreachableError(const UnreachablePlace& place, std::string_view label)
{
    switch (place.kind) {
    case UnreachablePlace::Kind::breachPanel:
        return MapError::invalidPlacementField(
            fmt::format("breach panel at {},{} in {}", place.cell.x, place.cell.y, label), "role",
            "Breach panel cannot be reached even when breach panels are open.");
    case UnreachablePlace::Kind::triggerCell:
        return MapError::unreachableTriggerCell(label, place.triggerID.str(), place.cell);
    case UnreachablePlace::Kind::flag: return MapError::unreachableFlag(label, place.cell);
    case UnreachablePlace::Kind::upgradeFragment: return MapError::unreachableUpgradeFragment(label, place.cell);
    case UnreachablePlace::Kind::exit: return MapError::unreachableExit(label, place.cell);
    }
    std::unreachable();
}

void checkLevel(const MapLevel& level, std::string_view label, const DefinitionIndex& definitions,
                const MapImageDimensionTable& imageDimensions)
{
    if (!level.exitCell)
        throw MapError::missingRequiredExit(label);
    checkLevelSize(level, label, imageDimensions);

    const LevelTerrain terrain(level, definitions.tiles);
    if (terrain.collidable.contains(level.startCell))
        throw MapError::startCellOnCollidableTile(label, level.startCell);
    if (terrain.collidable.contains(*level.exitCell))
        throw MapError::exitCellOnCollidableTile(label, *level.exitCell);
    if (const auto places = unreachablePlaces(level, terrain, definitions); !places.empty())
        throw unreachableError(places.front(), label);
}

void checkAudio(const VXMMap& map, LevelNumbering numbering)
{
    if (!map.gameAudio.drone.asset)
        throw MapError::missingRequiredDroneMusic();
    for (std::size_t index = 0; index < map.levels.size(); ++index) {
        const MapLevel& level = map.levels[index];
        const std::string label = fmt::format("{} ({})", numbering.label(index), level.id);
        if (!level.idleMusicPath)
            throw MapError::missingRequiredLevelMusic(label, "Idle");
        if (!level.fightMusicPath)
            throw MapError::missingRequiredLevelMusic(label, "Fight");
    }
    for (const auto role : allCases<KestrixSoundRole>()) {
        if (!map.kestrix.soundEffects[role])
            throw MapError::missingRequiredKestrixSound(title(role));
    }
    for (const MapPowerup& powerup : map.powerups) {
        if (!powerup.pickupSoundEffectID)
            throw MapError::missingRequiredPowerupSound(powerup.id.str());
    }
}

/// A wall of one cell, or a bent one, can be edited and saved, but the game cannot build it.
void checkOpeningWalls(const VXMMap& map, const DefinitionIndex& definitions, LevelNumbering numbering)
{
    for (std::size_t index = 0; index < map.levels.size(); ++index) {
        const auto faults =
            openingWallFaults(validatedKeyWallTopology(map.levels[index], map.tiles), definitions.tiles);
        if (!faults.empty())
            throw MapError::invalidLevelField(numbering.label(index), "placements", faults.front().message);
    }
}

}  // namespace

void validateLevelArea(const MapLevel& level, std::string_view label)
{
    checkLimit("level width", level.width, maximumLevelDimension, label);
    checkLimit("level height", level.height, maximumLevelDimension, label);
    checkLimit("level cells", checkedMultiply(level.width, level.height), maximumLevelCellCount, label);
}

void validateGameplayCapacity(const VXMMap& map, const MapImageDimensionTable& imageDimensions,
                              LevelNumbering numbering)
{
    const std::set<WADImagePath> imagePaths = referencedImagePaths(map);
    for (const Count& count : campaignCounts(map, imagePaths.size()))
        checkLimit(count.resource, count.value, count.limit, campaignScope);
    checkImages(imagePaths, imageDimensions);

    const DefinitionIndex definitions(map);
    for (std::size_t index = 0; index < map.levels.size(); ++index)
        checkLevel(map.levels[index], numbering.label(index), definitions, imageDimensions);
    checkAudio(map, numbering);
    checkOpeningWalls(map, definitions, numbering);
}

}  // namespace vxm
