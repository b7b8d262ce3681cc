#include "VXMMapCore/diagnostics/LevelSurvey.h"

#include "VXMMapCore/diagnostics/CapacityDiagnostics.h"
#include "VXMMapCore/validation/LevelFaults.h"

#include <map>

namespace vxm {

namespace {

std::string counted(Int count, std::string_view noun)
{
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

/// Collects the findings of one level.
class LevelInspection {
public:
    LevelInspection(const MapLevel& level, std::string_view label, const VXMMap& map,
                    const DefinitionIndex& definitions)
        : level_(level), label_(label), map_(map), definitions_(definitions), terrain_(level, definitions.tiles)
    {
    }

    MapDiagnosticList run() &&
    {
        if (!level_.exitCell)
            error("level.missingExit", fmt::format("Level '{}' has no exit.", label_));
        const bool fits = checkCapacity();
        checkBlockedCells();
        if (std::ranges::none_of(level_.entities, &MapEntityPlacement::isFlag))
            warning("level.noFlags", fmt::format("Level '{}' has no flags, so its exit begins unlocked.", label_));
        if (fits && !terrain_.collidable.contains(level_.startCell)) {
            for (const UnreachablePlace& place : unreachablePlaces(level_, terrain_, definitions_))
                reportUnreachable(place);
        }
        checkStackedEntities();

        const MapKeyWallTopology walls = validatedKeyWallTopology(level_, map_.tiles);
        checkWallShapes(walls);
        checkKeyCounts(walls);
        return std::move(found_);
    }

private:
    /// Returns whether the level's area is small enough to be walked.
    bool checkCapacity()
    {
        const MapDiagnosticList size = MapDiagnostics::levelSizeDiagnostics(level_, label_);
        std::ranges::copy(size, std::back_inserter(found_));
        std::ranges::copy(MapDiagnostics::placedItemDiagnostics(level_, label_), std::back_inserter(found_));
        return size.empty();
    }

    void checkBlockedCells()
    {
        const auto check = [&](std::string code, std::string_view name, std::optional<MapCell> cell) {
            if (cell && terrain_.collidable.contains(*cell)) {
                error(std::move(code),
                      fmt::format("The {} cell in level '{}' is blocked by a collidable tile.", name, label_), cell);
            }
        };
        check("level.blockedStart", "start", level_.startCell);
        check("level.blockedExit", "exit", level_.exitCell);
    }

    void reportUnreachable(const UnreachablePlace& place)
    {
        const auto [x, y] = place.cell;
        const auto report = [&](std::string code, std::string_view what, std::string_view how = "from the start") {
            error(std::move(code), fmt::format("The {} in level '{}' cannot be reached {}.", what, label_, how),
                  place.cell);
        };
        switch (place.kind) {
        case UnreachablePlace::Kind::breachPanel:
            return report(fmt::format("level.unreachableBreachPanel.{}.{}", x, y),
                          fmt::format("breach panel at {},{}", x, y), "even when breach panels are open");
        case UnreachablePlace::Kind::triggerCell:
            return report(fmt::format("level.unreachableTrigger.{}.{}.{}", place.triggerID, x, y),
                          fmt::format("trigger cell at {},{} for trigger {}", x, y, place.triggerID));
        case UnreachablePlace::Kind::flag:
            return report(fmt::format("level.unreachableFlag.{}.{}", x, y), fmt::format("flag at {},{}", x, y));
        case UnreachablePlace::Kind::upgradeFragment:
            return report(fmt::format("level.unreachableUpgradeFragment.{}.{}", x, y),
                          fmt::format("upgrade fragment at {},{}", x, y));
        case UnreachablePlace::Kind::exit: return report("level.unreachableExit", "exit");
        }
    }

    void checkStackedEntities()
    {
        std::map<MapCell, Int> counts;
        for (const MapEntityPlacement& entity : level_.entities)
            ++counts[entity.cell];
        for (const auto& [cell, count] : counts) {
            if (count > 1) {
                warning(fmt::format("level.entityOverlap.{}.{}", cell.x, cell.y),
                        fmt::format("Level '{}' has {} entities stacked at {},{}.", label_, count, cell.x, cell.y),
                        cell);
            }
        }
    }

    void checkWallShapes(const MapKeyWallTopology& walls)
    {
        for (const auto& [typeID, cell, regionIndex, message] : openingWallFaults(walls, definitions_.tiles)) {
            const std::string wall = regionIndex ? fmt::format("keyWall.shape.{}.{}", typeID, *regionIndex)
                                                 : fmt::format("keyWall.singleton.{}", typeID);
            error(fmt::format("{}.{}.{}", wall, cell.x, cell.y), message, cell);
        }
    }

    void checkKeyCounts(const MapKeyWallTopology& topology)
    {
        struct Tally {
            Int keys = 0;
            Int walls = 0;
        };
        std::map<Identifier, Tally> tallies;
        for (const MapEntityPlacement& entity : level_.entities) {
            if (entity.isKey())
                ++tallies[entity.id].keys;
        }
        for (const MapKeyWallRun& run : topology.runs())
            ++tallies[run.typeID].walls;

        for (const auto& [typeID, tally] : tallies) {
            if (tally.keys == tally.walls || !definitions_.tiles.isKind(typeID, MapTileSource::Kind::keyWall))
                continue;
            warning(
                fmt::format("keyWall.count.{}", typeID),
                fmt::format("Level '{}' has {} and {} for '{}'; there are {} keys.", label_, counted(tally.keys, "key"),
                            counted(tally.walls, "wall"), definitions_.tiles.find(typeID)->displayName,
                            tally.keys > tally.walls ? "too many" : "not enough"));
        }
    }

    void error(std::string code, std::string message, std::optional<MapCell> cell = {})
    {
        found_.push_back(MapDiagnostic::error(std::move(code), std::move(message), location(cell)));
    }

    void warning(std::string code, std::string message, std::optional<MapCell> cell = {})
    {
        found_.push_back(MapDiagnostic::warning(std::move(code), std::move(message), location(cell)));
    }

    MapDiagnostic::Location location(std::optional<MapCell> cell) const
    {
        return MapDiagnostic::Location::level(level_.id, cell);
    }

    const MapLevel& level_;
    std::string_view label_;
    const VXMMap& map_;
    const DefinitionIndex& definitions_;
    LevelTerrain terrain_;
    MapDiagnosticList found_;
};

std::vector<Identifier> asList(const std::set<Identifier>& ids)
{
    return {ids.begin(), ids.end()};
}

std::set<Identifier> placedPowerupIDs(const MapLevel& level)
{
    std::set<Identifier> ids;
    for (const MapEntityPlacement& entity : level.entities) {
        if (entity.isPowerup())
            ids.insert(entity.id);
    }
    return ids;
}

}  // namespace

LevelSurvey surveyLevel(const MapLevel& level, std::string_view label, const VXMMap& map,
                        const DefinitionIndex& definitions)
{
    return {LevelInspection(level, label, map, definitions).run(), asList(level.referencedTileIDs()),
            asList(level.referencedMobIDs()), asList(placedPowerupIDs(level))};
}

}  // namespace vxm
