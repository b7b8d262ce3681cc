#pragma once

#include "VXMMapCore/editing/CellList.h"
#include "VXMMapCore/model/VXMMap.h"

#include <optional>
#include <string_view>
#include <unordered_set>

namespace vxm {

/// A batch of cell edits to one level, each in constant time, that reaches the map only on `commit()`.
///
/// An edit does nothing when the level does not exist, the cell lies outside it or the edit is already in place.
/// A refused edit throws `MapError`; definition IDs are checked before the level and the cell. Leave the map alone
/// while its editor lives.
class LevelEditor {
public:
    LevelEditor(VXMMap& map, const Uuid& levelID);

    /// Leaves the tile as the cell's only placement. A breach panel stays one when the new tile allows it.
    void setTile(Identifier tileID, MapCell cell);
    void removePlacements(MapCell cell);
    void setBreachPanel(MapCell cell);
    /// Also works outside the level.
    void clearBreachPanel(MapCell cell);

    void setStartCell(MapCell cell);
    void setExitCell(MapCell cell);
    /// Removes the exit when it is on this cell, even outside the level.
    void clearExitCell(MapCell cell);

    /// Turns the same mob one step clockwise; takes over another mob's facing.
    void placeMob(Identifier mobID, MapCell cell);
    void placeFlag(MapCell cell);
    /// Replaces the cell's powerup or key.
    void placePowerup(Identifier powerupID, MapCell cell);
    /// Replaces the cell's powerup or key.
    void placeKey(Identifier keyWallID, MapCell cell);
    /// Also works outside the level.
    void removeEntity(const MapEntityKind& kind, MapCell cell);

    /// Stores the edits. Lists that no edit changed stay shared, and so does an unchanged level.
    void commit();

private:
    bool contains(MapCell cell) const { return level_ && level_->contains(cell); }
    /// Only for an edit that `contains` let through.
    MapLevel& level();
    const MapLevel& level() const;
    const MapTile* findTile(Identifier tileID);
    void refuseCollidableCell(const MapEntityPlacement& entity);
    void placeCollectible(const MapEntityPlacement& entity);
    [[noreturn]] void refuseBreachPanel(MapCell cell, std::string_view message) const;

    VXMMap& map_;
    /// The working copy; its placements and entities are brought up to date on commit.
    std::optional<MapLevel> level_;
    CellList<MapPlacement> placements_;
    CellList<MapEntityPlacement> entities_;
    const MapTile* lastTile_ = nullptr;
    std::optional<std::unordered_set<Identifier>> collidableTileIDs_;
    std::optional<std::unordered_set<Identifier>> wallTileIDs_;
};

}  // namespace vxm
