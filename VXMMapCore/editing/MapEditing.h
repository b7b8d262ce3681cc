#pragma once

#include "VXMMapCore/model/MapError.h"
#include "VXMMapCore/model/VXMMap.h"

#include <optional>
#include <span>

namespace vxm {

// Single edits, with the rules of the `LevelEditor` operations of the same names; use that class for many cells.
// Each leaves the map as it was when it throws `MapError` or finds nothing to do.

void setTile(VXMMap& map, Identifier tileID, MapCell cell, const Uuid& levelID);
void removePlacements(VXMMap& map, MapCell cell, const Uuid& levelID);
void setBreachPanel(VXMMap& map, MapCell cell, const Uuid& levelID);
void clearBreachPanel(VXMMap& map, MapCell cell, const Uuid& levelID);

void setStartCell(VXMMap& map, MapCell cell, const Uuid& levelID);
void setExitCell(VXMMap& map, MapCell cell, const Uuid& levelID);
void clearExitCell(VXMMap& map, MapCell cell, const Uuid& levelID);

void placeMob(VXMMap& map, Identifier mobID, MapCell cell, const Uuid& levelID);
void placeFlag(VXMMap& map, MapCell cell, const Uuid& levelID);
void placePowerup(VXMMap& map, Identifier powerupID, MapCell cell, const Uuid& levelID);
/// All cells or none.
void placePowerups(VXMMap& map, Identifier powerupID, std::span<const MapCell> cells, const Uuid& levelID);
void placeKey(VXMMap& map, Identifier keyWallID, MapCell cell, const Uuid& levelID);
void removeEntity(VXMMap& map, const MapEntityKind& kind, MapCell cell, const Uuid& levelID);

/// Drops the placements, entities and exit that fall outside, and moves the start inside. Triggers are left for
/// validation to report, and so is a size below one cell.
void resizeLevel(VXMMap& map, const Uuid& levelID, std::optional<Int> width, std::optional<Int> height);

}  // namespace vxm
