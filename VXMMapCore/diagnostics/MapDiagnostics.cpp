#include "VXMMapCore/diagnostics/MapDiagnostics.h"

#include "VXMMapCore/diagnostics/CapacityDiagnostics.h"
#include "VXMMapCore/diagnostics/LevelSurvey.h"
#include "VXMMapCore/validation/LevelFaults.h"
#include "VXMMapCore/validation/LevelMemo.h"

namespace vxm::MapDiagnostics {

namespace {

using Location = MapDiagnostic::Location;
using Surveys = std::vector<Shared<LevelSurvey>>;

void append(MapDiagnosticList& list, const MapDiagnosticList& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

MapDiagnosticList audioDiagnostics(const VXMMap& map)
{
    MapDiagnosticList found;
    const auto missing = [&](std::string code, std::string_view audio, Location location = {}) {
        found.push_back(MapDiagnostic::error(
            std::move(code), fmt::format("{} is required before gameplay can start.", audio), location));
    };

    if (!map.gameAudio.drone.asset)
        missing("campaign.audio.drone", "Drone music");
    for (std::size_t index = 0; index < map.levels.size(); ++index) {
        const MapLevel& level = map.levels[index];
        if (!level.idleMusicPath)
            missing("level.audio.idle", vxm::levelLabel(index) + " Idle music", Location::level(level.id));
        if (!level.fightMusicPath)
            missing("level.audio.fight", vxm::levelLabel(index) + " Fight music", Location::level(level.id));
    }
    for (const auto role : allCases<KestrixSoundRole>()) {
        if (!map.kestrix.soundEffects[role])
            missing(fmt::format("campaign.kestrix.sfx.{}", rawValue(role)), fmt::format("Kestrix {} SFX", title(role)));
    }
    for (const MapPowerup& powerup : map.powerups) {
        if (!powerup.pickupSoundEffectID)
            missing("powerup.sfx.pickup", powerup.displayName + " Pickup SFX", Location::powerup(powerup.id));
    }
    return found;
}

MapDiagnosticList survivorCountDiagnostics(const VXMMap& map)
{
    MapDiagnosticList found;
    for (std::size_t index = 1; index < map.levels.size(); ++index) {
        const MapLevel& previous = map.levels[index - 1];
        const MapLevel& next = map.levels[index];
        if (previous.survivorCount >= next.survivorCount)
            continue;
        found.push_back(MapDiagnostic::warning(
            "level.survivorCountIncrease",
            fmt::format("Level '{}' reports {} survivors after '{}' reports {}.", levelLabel(next, map),
                        next.survivorCount, levelLabel(previous, map), previous.survivorCount),
            Location::level(next.id)));
    }
    return found;
}

template <class Definitions>
MapDiagnosticList unusedDefinitionDiagnostics(std::string_view noun, const Definitions& definitions,
                                              const Surveys& surveys, std::vector<Identifier> LevelSurvey::*usedIDs)
{
    std::unordered_multiset<Identifier> unused;
    for (const auto& definition : definitions)
        unused.insert(definition.id);
    for (const Shared<LevelSurvey>& survey : surveys) {
        if (unused.empty())
            break;
        for (const Identifier id : (*survey).*usedIDs)
            unused.erase(id);
    }
    if (unused.empty())
        return {};
    return {MapDiagnostic::warning(fmt::format("{}s.unused", noun),
                                   fmt::format("{} {} definition{} not used by any level.", unused.size(), noun,
                                               unused.size() == 1 ? " is" : "s are"))};
}

}  // namespace

MapDiagnosticList diagnostics(const VXMMap& map, const MapImageDimensionTable& imageDimensions)
{
    MapDiagnosticList found = audioDiagnostics(map);
    append(found, capacityDiagnostics(map, imageDimensions));
    append(found, survivorCountDiagnostics(map));

    static LevelMemo<Shared<LevelSurvey>> surveyedLevels;
    const DefinitionIndex definitions(map);
    Surveys surveys;
    for (std::size_t index = 0; index < map.levels.size(); ++index) {
        const MapLevel& level = map.levels[index];
        const std::string label = levelLabel(level, map);
        surveys.push_back(surveyedLevels.get(map, index, [&] { return surveyLevel(level, label, map, definitions); }));
        append(found, surveys.back()->diagnostics);
        append(found, floorSpriteDiagnostics(level, label, imageDimensions));
    }

    append(found, unusedDefinitionDiagnostics("tile", map.tiles, surveys, &LevelSurvey::usedTileIDs));
    append(found, unusedDefinitionDiagnostics("mob", map.mobs, surveys, &LevelSurvey::usedMobIDs));
    append(found, unusedDefinitionDiagnostics("powerup", map.powerups, surveys, &LevelSurvey::usedPowerupIDs));
    return sortedDiagnostics(std::move(found));
}

bool containsNoErrors(const VXMMap& map, const MapImageDimensionTable& imageDimensions)
{
    return std::ranges::none_of(diagnostics(map, imageDimensions), &MapDiagnostic::isError);
}

std::string levelLabel(const MapLevel& level, const VXMMap& map)
{
    if (const auto index = map.levelIndex(level.id))
        return vxm::levelLabel(*index);
    fatal(fmt::format("Diagnostic level '{}' is not in the campaign", level.id));
}

}  // namespace vxm::MapDiagnostics
