#include "VXMMapCore/model/MapLevel.h"

#include "Platform/base/Text.h"

#include <unordered_set>

namespace vxm {
namespace {

bool areEqual(const std::optional<std::string>& first, const std::optional<std::string>& second)
{
    return first && second ? text::equal(*first, *second) : first.has_value() == second.has_value();
}

}  // namespace

std::set<Identifier> MapLevel::referencedMobIDs() const
{
    std::set<Identifier> ids;
    for (const MapEntityPlacement& entity : entities) {
        if (entity.isMob())
            ids.insert(entity.id);
    }
    for (const MapTrigger& trigger : triggers) {
        for (const MapTriggerSpawn& spawn : trigger.action.spawns())
            ids.insert(spawn.mobID);
    }
    return ids;
}

std::set<Identifier> MapLevel::referencedTileIDs() const
{
    // Thousands of placements name a few tiles, so hashing first spares most text comparisons.
    std::unordered_set<Identifier> ids;
    for (const MapPlacement& placement : placements)
        ids.insert(placement.tileID);
    for (const MapEntityPlacement& entity : entities) {
        if (entity.isKey())
            ids.insert(entity.id);
    }
    return {ids.begin(), ids.end()};
}

bool MapLevel::operator==(const MapLevel& other) const
{
    return id == other.id && width == other.width && height == other.height && parTime == other.parTime &&
           survivorCount == other.survivorCount && floorImagePath == other.floorImagePath &&
           idleMusicPath == other.idleMusicPath && fightMusicPath == other.fightMusicPath &&
           placements == other.placements && startCell == other.startCell && entities == other.entities &&
           triggers == other.triggers && exitCell == other.exitCell && areEqual(briefingText, other.briefingText) &&
           areEqual(onLevelStartManagerMessage, other.onLevelStartManagerMessage);
}

}  // namespace vxm
