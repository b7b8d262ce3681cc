#include "VXMMapCore/validation/LevelValidation.h"

#include "Platform/base/Text.h"
#include "VXMMapCore/geometry/CellNeighbours.h"
#include "VXMMapCore/model/BreachPanelRule.h"
#include "VXMMapCore/validation/FieldCheck.h"
#include "VXMMapCore/validation/TriggerChecker.h"

namespace vxm {

namespace {

std::string placementLabel(const MapLevel& level, std::size_t index, std::string_view levelLabel)
{
    const MapPlacement& placement = level.placements[index];
    return fmt::format("placements[{}] cell {},{} in {}", index, placement.x, placement.y, levelLabel);
}

void validatePlacements(const MapLevel& level, std::string_view levelLabel, const DefinitionIndex& definitions)
{
    CellMask occupied(level);
    std::size_t index = 0;
    for (const MapPlacement& placement : level.placements) {
        const auto label = [&] { return placementLabel(level, index, levelLabel); };
        if (!definitions.tiles.find(placement.tileID))
            throw MapError::unknownPlacementTile(label(), placement.tileID.str());
        if (placement.x < 0 || placement.x >= level.width)
            throw MapError::invalidPlacementField(label(), "x", "X must be inside the level bounds.");
        if (placement.y < 0 || placement.y >= level.height)
            throw MapError::invalidPlacementField(label(), "y", "Y must be inside the level bounds.");
        if (!occupied.insert(placement.cell()))
            throw MapError::duplicatePlacement(label());
        ++index;
    }
}

/// The placements on the cells that share an edge with a breach panel: all that the straight-wall rule looks at.
std::unordered_map<MapCell, const MapPlacement*> placementsBesidePanels(const MapLevel& level,
                                                                        const LevelTerrain& terrain)
{
    CellMask besidePanels(level);
    for (const MapCell panel : terrain.breachPanels) {
        for (const CellStep step : edgeSteps)
            besidePanels.insert(*neighbour(panel, step));
    }
    std::unordered_map<MapCell, const MapPlacement*> placements;
    for (const MapPlacement& placement : level.placements) {
        if (besidePanels.contains(placement.cell()))
            placements.emplace(placement.cell(), &placement);
    }
    return placements;
}

void validateBreachPanels(const MapLevel& level, std::string_view levelLabel, const DefinitionIndex& definitions,
                          const LevelTerrain& terrain)
{
    if (terrain.breachPanels.empty())
        return;
    const auto nearby = placementsBesidePanels(level, terrain);
    const PlacementLookup placementAt = [&](MapCell cell) { return nearby.contains(cell) ? nearby.at(cell) : nullptr; };

    std::size_t index = 0;
    for (const MapPlacement& placement : level.placements) {
        if (!placement.isBreachPanel()) {
            ++index;
            continue;
        }
        const FieldCheck check(MapError::invalidPlacementField, placementLabel(level, index, levelLabel));
        check(definitions.tiles.find(placement.tileID)->canBeBreachPanel(), "role", breachPanelTileMessage);
        check(isBreachPanelCell(level, placement, placementAt, definitions.wallTileIDs), "role",
              breachPanelWallMessage);
        ++index;
    }
}

void validateTexts(const MapLevel& level, const FieldCheck& check)
{
    check(!level.briefingText || !text::isBlank(*level.briefingText), "briefingText",
          "Briefing text must be absent instead of empty.");
    if (level.onLevelStartManagerMessage) {
        const auto issues = MapTriggerValidation::validateManagerMessage(*level.onLevelStartManagerMessage);
        if (!issues.empty())
            check.fail("onLevelStartManagerMessage", issues.front().description());
    }
}

/// Checks a level's entities in turn. A cell may hold one mob, one flag and one pickup.
class EntityChecker {
public:
    EntityChecker(const MapLevel& level, std::string_view label, const DefinitionIndex& definitions,
                  const LevelTerrain& terrain)
        : level_(level), label_(label), definitions_(definitions), collidable_(terrain.collidable)
    {
    }

    void check(const MapEntityPlacement& entity)
    {
        switch (entity.type) {
        case MapEntityType::mob: return checkMob(entity.id, entity.cell);
        case MapEntityType::flag: return checkFlag(entity.cell);
        case MapEntityType::powerup: return checkPowerup(entity.id, entity.cell);
        case MapEntityType::key: return checkKey(entity.id, entity.cell);
        }
    }

private:
    void checkMob(Identifier mobID, MapCell cell)
    {
        if (!definitions_.mobIDs.contains(mobID))
            throw MapError::unknownSpawnMob(label_, mobID.str(), cell);
        if (!level_.contains(cell))
            throw MapError::invalidMobSpawn(label_, cell);
        if (!mobCells_.insert(cell))
            throw MapError::duplicateMobSpawn(label_, cell);
        if (collidable_.contains(cell))
            throw MapError::mobSpawnOnCollidableTile(label_, cell);
    }

    void checkFlag(MapCell cell)
    {
        if (!level_.contains(cell))
            throw MapError::invalidFlag(label_, cell);
        if (!flagCells_.insert(cell))
            throw MapError::duplicateFlag(label_, cell);
        if (collidable_.contains(cell))
            throw MapError::flagOnCollidableTile(label_, cell);
    }

    void checkPowerup(Identifier powerupID, MapCell cell)
    {
        if (!definitions_.powerupIDs.contains(powerupID))
            throw MapError::unknownPlacedPowerup(label_, powerupID.str(), cell);
        if (!level_.contains(cell))
            throw MapError::invalidPowerupPlacement(label_, powerupID.str(), cell);
        if (!pickupCells_.insert(cell))
            throw MapError::multiplePickups(label_, cell);
        if (collidable_.contains(cell))
            throw MapError::powerupOnCollidableTile(label_, powerupID.str(), cell);
    }

    void checkKey(Identifier keyWallID, MapCell cell)
    {
        if (!definitions_.tiles.isKind(keyWallID, MapTileSource::Kind::keyWall))
            throw MapError::unknownPlacedKeyWall(label_, keyWallID.str(), cell);
        if (!level_.contains(cell))
            throw MapError::invalidKeyPlacement(label_, keyWallID.str(), cell);
        if (!pickupCells_.insert(cell))
            throw MapError::multiplePickups(label_, cell);
        if (collidable_.contains(cell))
            throw MapError::keyOnCollidableTile(label_, keyWallID.str(), cell);
    }

    const MapLevel& level_;
    std::string_view label_;
    const DefinitionIndex& definitions_;
    const CellMask& collidable_;
    CellMask mobCells_{level_};
    CellMask flagCells_{level_};
    CellMask pickupCells_{level_};
};

void validateTriggers(const MapLevel& level, std::string_view label, const DefinitionIndex& definitions,
                      const LevelTerrain& terrain)
{
    TriggerChecker checker(level, definitions, terrain);
    for (const MapTrigger& trigger : level.triggers) {
        if (const auto issues = checker.issues(trigger); !issues.empty())
            throw issues.front().mapError(label, trigger.id);
        checker.addExisting(trigger);
    }
}

}  // namespace

void validateLevel(const MapLevel& level, std::size_t index, const DefinitionIndex& definitions)
{
    const std::string label = fmt::format("levels[{}]", index);
    const FieldCheck check(MapError::invalidLevelField, label);
    check(level.width >= 1, "width", "Width must be 1 or greater.");
    check(level.height >= 1, "height", "Height must be 1 or greater.");
    check(isFinitePositive(level.parTime), "parTime", "PAR time must be a finite number of seconds greater than zero.");
    check(level.survivorCount >= 1, "survivorCount", "Survivor count must be 1 or greater.");

    validatePlacements(level, label, definitions);
    const LevelTerrain terrain(level, definitions.tiles);
    validateBreachPanels(level, label, definitions, terrain);

    if (!level.contains(level.startCell))
        throw MapError::invalidStartCell(label, level.startCell);
    if (level.exitCell && !level.contains(*level.exitCell))
        throw MapError::invalidExitCell(label, *level.exitCell);
    validateTexts(level, check);

    EntityChecker entities(level, label, definitions, terrain);
    for (const MapEntityPlacement& entity : level.entities)
        entities.check(entity);
    validateTriggers(level, label, definitions, terrain);
}

}  // namespace vxm
