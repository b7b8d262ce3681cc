#include "VXMMapCore/editing/LevelEditor.h"

#include "Platform/base/Fatal.h"
#include "VXMMapCore/model/BreachPanelRule.h"
#include "VXMMapCore/model/MapError.h"

#include <algorithm>
#include <functional>

namespace vxm {
namespace {

/// How errors name a level that has not been looked up yet.
constexpr std::string_view anyLevel = "level";

std::string contextOf(const MapLevel& level)
{
    return fmt::format("level '{}'", level.id);
}

MapError collisionError(const MapLevel& level, const MapEntityPlacement& entity)
{
    const std::string context = contextOf(level);
    switch (entity.type) {
    case MapEntityType::mob: return MapError::mobSpawnOnCollidableTile(context, entity.cell);
    case MapEntityType::flag: return MapError::flagOnCollidableTile(context, entity.cell);
    case MapEntityType::powerup: return MapError::powerupOnCollidableTile(context, entity.id.str(), entity.cell);
    case MapEntityType::key: return MapError::keyOnCollidableTile(context, entity.id.str(), entity.cell);
    }
    fatal("Unknown entity type");
}

MapPlacement withRole(MapPlacement placement, MapPlacementRole role)
{
    placement.role = role;
    return placement;
}

}  // namespace

LevelEditor::LevelEditor(VXMMap& map, const Uuid& levelID) : map_(map)
{
    if (const MapLevel* level = map.level(levelID)) {
        level_ = *level;
        placements_ = CellList<MapPlacement>(level->placements);
        entities_ = CellList<MapEntityPlacement>(level->entities);
    }
}

void LevelEditor::setTile(Identifier tileID, MapCell cell)
{
    const MapTile* tile = findTile(tileID);
    if (!tile)
        throw MapError::unknownPlacementTile(anyLevel, tileID.str());
    if (!contains(cell) || placements_.find(cell, [&](const MapPlacement& other) { return other.tileID == tileID; }))
        return;
    if (const MapEntityPlacement* entity = tile->collidable ? entities_.first(cell) : nullptr)
        throw collisionError(level(), *entity);

    const MapPlacement* previous = placements_.first(cell);
    const MapPlacementRole role = previous && tile->canBeBreachPanel() ? previous->role : MapPlacementRole::standard;
    placements_.removeAll(cell);
    placements_.append({tileID, cell.x, cell.y, role});
}

void LevelEditor::removePlacements(MapCell cell)
{
    if (contains(cell))
        placements_.removeAll(cell);
}

void LevelEditor::setBreachPanel(MapCell cell)
{
    if (!contains(cell))
        return;
    const MapPlacement* placement = placements_.first(cell);
    if (!placement)
        refuseBreachPanel(cell, "A breach panel requires an existing wall placement.");
    const MapTile* tile = findTile(placement->tileID);
    if (!tile)
        throw MapError::unknownPlacementTile(contextOf(level()), placement->tileID.str());
    if (!tile->canBeBreachPanel())
        refuseBreachPanel(cell, breachPanelTileMessage);

    if (!wallTileIDs_)
        wallTileIDs_ = wallTileIDs(map_.tiles);
    const auto placementAt = [this](MapCell neighbor) { return placements_.first(neighbor); };
    if (!isBreachPanelCell(level(), *placement, placementAt, *wallTileIDs_))
        refuseBreachPanel(cell, breachPanelWallMessage);
    placements_.replace(*placement, withRole(*placement, MapPlacementRole::breachPanel));
}

void LevelEditor::clearBreachPanel(MapCell cell)
{
    if (const MapPlacement* placement = placements_.first(cell))
        placements_.replace(*placement, withRole(*placement, MapPlacementRole::standard));
}

void LevelEditor::setStartCell(MapCell cell)
{
    if (contains(cell))
        level().startCell = cell;
}

void LevelEditor::setExitCell(MapCell cell)
{
    if (contains(cell))
        level().exitCell = cell;
}

void LevelEditor::clearExitCell(MapCell cell)
{
    if (level_ && level_->exitCell == cell)
        level_->exitCell.reset();
}

void LevelEditor::placeMob(Identifier mobID, MapCell cell)
{
    if (!map_.mob(mobID))
        throw MapError::unknownSpawnMob(anyLevel, mobID.str(), cell);
    if (!contains(cell))
        return;
    MapEntityPlacement mob = MapEntityPlacement::mob(mobID, cell, MapFacing::up);
    refuseCollidableCell(mob);

    if (const MapEntityPlacement* previous = entities_.find(cell, std::mem_fn(&MapEntityPlacement::isMob))) {
        mob.facing = previous->id == mobID ? rotatedClockwise(previous->facing) : previous->facing;
        entities_.replace(*previous, mob);
    } else {
        entities_.append(mob);
    }
}

void LevelEditor::placeFlag(MapCell cell)
{
    placeCollectible(MapEntityPlacement::flag(cell));
}

void LevelEditor::placePowerup(Identifier powerupID, MapCell cell)
{
    if (!map_.powerup(powerupID))
        throw MapError::unknownPlacedPowerup(anyLevel, powerupID.str(), cell);
    placeCollectible(MapEntityPlacement::powerup(powerupID, cell));
}

void LevelEditor::placeKey(Identifier keyWallID, MapCell cell)
{
    const auto isKeyWall = [&](const MapTile& tile) {
        return tile.id == keyWallID && tile.source == MapTileSource::keyWall();
    };
    if (std::ranges::none_of(map_.tiles, isKeyWall))
        throw MapError::unknownPlacedKeyWall(anyLevel, keyWallID.str(), cell);
    placeCollectible(MapEntityPlacement::key(keyWallID, cell));
}

void LevelEditor::removeEntity(const MapEntityKind& kind, MapCell cell)
{
    entities_.removeIf(cell, [&](const MapEntityPlacement& entity) { return entity.kind() == kind; });
}

void LevelEditor::commit()
{
    if (!level_)
        return;
    level_->placements = placements_.result();
    level_->entities = entities_.result();
    if (*level_ != *map_.level(level_->id))
        map_.editLevel(level_->id) = *level_;
}

constexpr std::string_view levelRequired = "A level edit needs an existing level";

MapLevel& LevelEditor::level()
{
    return required(level_, levelRequired);
}

const MapLevel& LevelEditor::level() const
{
    return required(level_, levelRequired);
}

/// A batch names one tile over and over, so the last one found is tried first.
const MapTile* LevelEditor::findTile(Identifier tileID)
{
    if (!lastTile_ || lastTile_->id != tileID)
        lastTile_ = map_.tile(tileID);
    return lastTile_;
}

void LevelEditor::refuseCollidableCell(const MapEntityPlacement& entity)
{
    if (!collidableTileIDs_) {
        collidableTileIDs_.emplace();
        for (const MapTile& tile : map_.tiles) {
            if (tile.collidable)
                collidableTileIDs_->insert(tile.id);
        }
    }
    const auto isCollidable = [&](const MapPlacement& placement) {
        return collidableTileIDs_->contains(placement.tileID);
    };
    if (placements_.find(entity.cell, isCollidable))
        throw collisionError(level(), entity);
}

/// A cell holds at most one flag and one pickup; a new one takes the old one's place in the list.
void LevelEditor::placeCollectible(const MapEntityPlacement& entity)
{
    require(!entity.isMob(), "Mob placement requires a mob ID");
    if (!contains(entity.cell))
        return;
    refuseCollidableCell(entity);

    const auto isRival = [&](const MapEntityPlacement& other) {
        return entity.isPickup() ? other.isPickup() : other.isFlag();
    };
    if (const MapEntityPlacement* rival = entities_.find(entity.cell, isRival))
        entities_.replace(*rival, entity);
    else
        entities_.append(entity);
}

void LevelEditor::refuseBreachPanel(MapCell cell, std::string_view message) const
{
    throw MapError::invalidPlacementField(fmt::format("cell {},{} in {}", cell.x, cell.y, contextOf(level())), "role",
                                          message);
}

}  // namespace vxm
